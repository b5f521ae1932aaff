#include "datamodel/timetable/Sequence.h"

#include <gtest/gtest.h>

namespace {
TEST(Sequence, StandardOriginsOfCodes)
{
  EXPECT_EQ(TXiSequenceAbsence::OrigineCreationDepuisCode(u" m3 "), OCSA_Expl_M3);
  EXPECT_EQ(TXiSequenceAbsence::OrigineCreationDepuisCode(u"s0"), OCSA_Expl_S0);
  EXPECT_EQ(TXiSequenceAbsence::OrigineCreationDepuisCode(u"M6"), OCSA_Utilisateur);
  EXPECT_EQ(TXiSequenceAbsence::OrigineCreationDepuisCode(u"S5"), OCSA_Utilisateur);

  Possede<TXiSequenceAbsence> absences = CreerPossede<TXiSequenceAbsence>();
  TypeSequenceAbsence a{};
  a.CodeSequence = u"X1";
  absences->Creer(a);
  a.CodeSequence = u"X2";
  absences->Creer(a);
  a.CodeSequence = u"M4";
  a.OrigineCreation = OCSA_Expl_M4;
  absences->Creer(a);
  a.CodeSequence = u"M4 bis";
  EXPECT_THROW(absences->Creer(a), EOperationImpossibleCS) << "one sequence per standard origin";

  Possede<TXiSequence> sequences = CreerPossede<TXiSequence>();
  TypeSequenceDuJour s{0, u"H1", 0, 2};
  sequences->Creer(s);
  EXPECT_THROW(sequences->Creer(s), EOperationImpossibleCS);
  Possede<TXiSequenceGrille> grille = CreerPossede<TXiSequenceGrille>();
  TypeSequenceGrille g{0, u"Matin", {true, false}};
  grille->Creer(g);
  EXPECT_NE(grille->Creer(g), 0u);
}
} // namespace
