#include "datamodel/scheduling/RelationCoursSubstitut.h"

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/scheduling/OutilsSubstituts.h"

#include <gtest/gtest.h>

namespace {
class Substituts : public ::testing::Test
{
protected:
  TEcoleEssai E;
  TBaseEcoleEssai* B = E.B;
  TXiRelationCoursSubstitut* T = E.B->Substituts;
  Cardinal Remplacement = B->CreerCours(E.Maths, 0, 2, S(3, 3), TypeStatutCours::EnseignementRemplacement);
  Cardinal Annule = B->CreerCours(E.Maths, 0, 2, S(4, 5), TypeStatutCours::EnseignementAnnule);

  static TypeDomaine S(Cardinal APremiere, Cardinal ADerniere)
  {
    return TBaseEcoleEssai::Semaines(APremiere, ADerniere);
  }

  Cardinal Lier(Cardinal ANormal, Cardinal ASubstitut, const TypeDomaine& ADomaine)
  {
    TypeRelationCoursSubstitut r{0, ANormal, ASubstitut, ADomaine};
    return T->Creer(r);
  }
};

TEST_F(Substituts, ANormalCoursesSubstitutesOnTheirWeeks)
{
  EXPECT_TRUE(T->DomaineDesSubstituts(E.MathsA).EstVide());
  const Cardinal r1 = Lier(E.MathsA, Remplacement, S(3, 3));
  const Cardinal r2 = Lier(E.MathsA, Annule, S(4, 5));
  EXPECT_THROW(Lier(E.MathsA, Annule, S(6, 6)), EOperationImpossibleCS);
  EXPECT_THROW(Lier(E.MathsA, 9999, S(6, 6)), EOperationImpossibleCS);

  EXPECT_EQ(T->RelationCoursSubstitut(E.MathsA, Annule), r2);
  EXPECT_EQ(T->SubstitutsDuCours(E.MathsA), (TCardinalDynArray{Remplacement, Annule}));
  EXPECT_EQ(T->CoursNormalDuSubstitut(Annule), E.MathsA);
  EXPECT_EQ(T->CoursNormalDuSubstitut(E.MathsB), 0u);
  EXPECT_EQ(T->DomaineDesSubstituts(E.MathsA), S(3, 5));
  EXPECT_EQ(T->DomaineDuSubstitut(Annule), S(4, 5));
  EXPECT_EQ(T->DomaineRelationCoursSubstitut(E.MathsA, Remplacement), S(3, 3));
  EXPECT_TRUE(T->DomaineDeLaRelation(9999).EstVide());
  EXPECT_EQ(T->TousLesSubstituts().GetItems(), (TCardinalDynArray{Remplacement, Annule}));

  // Week 0 and weeks above 52 are no weeks of the year.
  TypeDomaine horsAnnee;
  horsAnnee.AjouterSemaine(0);
  horsAnnee.AjouterSemaine(53);
  const struct
  {
    TypeDomaine Domaine;
    TCardinalDynArray Relations;
  } cas[] = {{S(5, 10), {r2}}, {S(1, 52), {r1, r2}}, {horsAnnee, {}}};
  for (const auto& c : cas)
    EXPECT_EQ(T->RelationsDuCoursNormalSurDomaine(E.MathsA, c.Domaine), c.Relations)
      << ChaineVersUtf8(c.Domaine.ToString());
  EXPECT_EQ(T->SubstitutsDuCoursSurDomaine(E.MathsA, S(1, 3)), (TCardinalDynArray{Remplacement}));
  EXPECT_THROW(B->Cours->Supprimer(Annule), EOperationImpossibleCS);
}

TEST_F(Substituts, OrphanAndAttachedSubstitutesByStatus)
{
  // Without row: only a replacement is an orphan.
  EXPECT_TRUE(T->EstRemplacementOrphelin(Remplacement));
  EXPECT_FALSE(T->EstRemplacementOrphelin(Annule));
  EXPECT_FALSE(T->EstSubstitutRattache(Annule));
  Lier(E.MathsA, Remplacement, S(3, 3));
  Lier(E.MathsA, Annule, S(4, 5));
  EXPECT_FALSE(T->EstRemplacementOrphelin(Remplacement));
  EXPECT_TRUE(T->EstSubstitutRattache(Annule));
  // A normal course named as a substitute by an inconsistent row is not one.
  Lier(E.MathsB, E.MathsA, S(1, 1));
  EXPECT_FALSE(T->EstSubstitutRattache(E.MathsA));
}

TEST(OutilsSubstituts, RightsPrecisionsGoToTheListOfTheirHolderAndBackInFieldOrder)
{
  const TypeModelePrecisionsDroitsTmp modeles{{GPD_SuppressionCours, GPDP_Professeur, 5},
                                              {GPD_ReservationSalleHebdo, GPDP_GroupeUtilisateur, 2},
                                              {GPD_SuppressionCours, GPDP_Professeur, 7}};
  const TypeRecModelePrecisionsDroitsTmp parGenre(modeles);
  EXPECT_EQ(parGenre.ModelesProfesseur, (TypeModelePrecisionsDroitsTmp{modeles[0], modeles[2]}));
  EXPECT_EQ(parGenre.ModelesGroupeUtilisateur, (TypeModelePrecisionsDroitsTmp{modeles[1]}));
  EXPECT_TRUE(parGenre.ModelesUtilisateur.empty());
  EXPECT_EQ(static_cast<TypeModelePrecisionsDroitsTmp>(parGenre),
            (TypeModelePrecisionsDroitsTmp{modeles[1], modeles[0], modeles[2]}));

  TypeModelesRCRTmp ressources;
  ressources[static_cast<std::size_t>(TypeGenreRessource::Salle)] = {{12, DomaineComplet}};
  const TypeRecModelesRCRTmp rec(ressources);
  ASSERT_EQ(rec.ModelesSalle.size(), 1u);
  EXPECT_EQ(rec.ModelesSalle[0].NumeroRessource, 12u);
  EXPECT_TRUE(rec.ModelesProfesseur.empty());
  EXPECT_EQ(static_cast<TypeModelesRCRTmp>(rec)[static_cast<std::size_t>(TypeGenreRessource::Salle)].size(), 1u);
}
} // namespace
