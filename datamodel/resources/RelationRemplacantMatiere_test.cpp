#include "datamodel/resources/RelationRemplacantMatiere.h"

#include "datamodel/resources/BaseProfesseurs_test.h"

#include <gtest/gtest.h>

namespace {
class Remplacants : public ::testing::Test
{
protected:
  Possede<TBaseProfesseursEssai> Base = CreerPossede<TBaseProfesseursEssai>();
  Cardinal A = Base->CreerProfesseur(u"A");
  Cardinal B = Base->CreerProfesseur(u"B");
  Cardinal Maths = Base->CreerMatiere(u"Maths");

  void Potentiel(Cardinal AProf, Boolean AValeur)
  {
    TypeProfesseur p{};
    Base->Professeurs->ChercherArticle(AProf, p);
    p.RemplacantPotentiel = AValeur;
    Base->Professeurs->Modifier(AProf, p);
  }
};

TEST_F(Remplacants, IncompatiblePairsAreOrdered)
{
  TXiRelationProfsIncompatibles* t = Base->ProfsIncompatibles;
  TypeRelationProfsIncompatibles r{0, A, B};
  const Cardinal ab = t->Creer(r);
  r = {0, B, A};
  const Cardinal ba = t->Creer(r);
  r = {0, A, A};
  const Cardinal aa = t->Creer(r);
  EXPECT_EQ(t->RelationsDuProf(A), (TCardinalDynArray{aa, ab, aa, ba}));
  r = {0, A, B};
  EXPECT_THROW(t->Creer(r), EOperationImpossibleCS);
  r = {0, A, Base->Professeurs->ProfesseurVide()};
  EXPECT_THROW(t->Creer(r), EOperationImpossibleCS);
}

TEST_F(Remplacants, SubstituteNeedsTheFlagAndTheSubject)
{
  TXiRelationRemplacantMatiere* t = Base->Remplacants;
  for (Cardinal prof : {A, B})
  {
    TypeRelationRemplacantMatiere r{0, prof, Maths};
    t->Creer(r);
  }
  EXPECT_FALSE(t->PeutRemplacerEnMatiere(A, Maths)) << "linked, but not a potential substitute";
  Potentiel(A, true);
  EXPECT_TRUE(t->PeutRemplacerEnMatiere(A, Maths));
  EXPECT_FALSE(t->PeutRemplacerEnMatiere(9999, Maths));
  EXPECT_FALSE(t->TousPeuventRemplacerEnMatiere({}, Maths));
  EXPECT_FALSE(t->UnPeutRemplacerEnMatiere({}, Maths));
  EXPECT_FALSE(t->TousPeuventRemplacerEnMatiere({A, B}, Maths));
  EXPECT_TRUE(t->UnPeutRemplacerEnMatiere({B, A}, Maths));
  Potentiel(B, true);
  EXPECT_TRUE(t->TousPeuventRemplacerEnMatiere({A, B}, Maths));
  EXPECT_EQ(t->MatieresDuRemplacant(A), TCardinalDynArray{Maths});
  TypeRelationRemplacantMatiere r{0, A, Base->Matieres->MatiereVide()};
  EXPECT_THROW(t->Creer(r), EOperationImpossibleCS);
}
} // namespace
