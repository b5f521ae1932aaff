#include "datamodel/scheduling/CoursDeClasse.h"

#include "datamodel/scheduling/EcoleEssai_test.h"

#include <gtest/gtest.h>

namespace {
const TypeEnsembleStatut cStatutsNormaux{TypeStatutCours::EnseignementNormal};

TEST(CoursDeClasse, AClassHasTheCoursesOfItsPartsAndOfTheGroupsMadeOfEither)
{
  TEcoleEssai e;
  TBaseEcoleEssai* b = e.B;
  auto cours = [&](Cardinal AClasse, const TypeDomaine& ADomaine) {
    return CoursDeLaClasseEtDeSesParties(AClasse, ADomaine, cStatutsNormaux, b->RelationsCoursRessources, b->Parties,
                                         b->Composantes);
  };
  // 6A: its own course, its half's, and the Latin group of its half.
  EXPECT_EQ(cours(e.Classe6A, e.Annee), (TCardinalDynArray{e.MathsA, e.FrancaisA1, e.LatinGroupe}));
  // 6B: its own course, the Latin group of its half, the group of the whole class.
  EXPECT_EQ(cours(e.Classe6B, e.Annee), (TCardinalDynArray{e.LatinGroupe, e.MathsB, e.Chorale}));
  // On the second half-year the first-half courses are gone.
  EXPECT_EQ(cours(e.Classe6A, e.Semestre2), (TCardinalDynArray{e.MathsA, e.LatinGroupe}));
  EXPECT_EQ(cours(e.Classe6B, TBaseEcoleEssai::Semaines(27, 27)), (TCardinalDynArray{e.LatinGroupe, e.Chorale}));
  // Another status keeps none.
  EXPECT_TRUE(CoursDeLaClasseEtDeSesParties(e.Classe6A, e.Annee, {TypeStatutCours::EnseignementAnnule},
                                            b->RelationsCoursRessources, b->Parties, b->Composantes)
                .empty());

  const TGenreRessourceEtNumeroDynArray ressources = RessourcesDeLaClasse(e.Classe6B, b->Parties, b->Composantes);
  EXPECT_EQ(ressources, (TGenreRessourceEtNumeroDynArray{{TypeGenreRessource::Classe, e.Classe6B},
                                                         {TypeGenreRessource::PartieDivision, e.Partie6B1},
                                                         {TypeGenreRessource::PartieDivision, e.Partie6B2},
                                                         {TypeGenreRessource::Groupe, e.GroupeLatin},
                                                         {TypeGenreRessource::Groupe, e.GroupeChorale}}));
}

TEST(CoursDeClasse, ATeachersCoursesFollowTheWeeksAsked)
{
  TEcoleEssai e;
  TXiRelationCoursRessource* t = e.B->RelationsCoursRessources;
  auto cours = [&](Cardinal AProf, const TypeDomaine& ADomaine) {
    return t->CoursDeLaRessource(TypeGenreRessource::Professeur, AProf, false, {}, ADomaine, cStatutsNormaux);
  };
  EXPECT_EQ(cours(e.Martin, e.Semestre1), (TCardinalDynArray{e.MathsA, e.MathsB}));
  EXPECT_EQ(cours(e.Martin, e.Semestre2), (TCardinalDynArray{e.MathsA}));
  EXPECT_EQ(cours(e.Durand, TBaseEcoleEssai::Semaines(30, 31)), (TCardinalDynArray{e.Chorale}));
  EXPECT_EQ(cours(e.Leroy, e.Semestre1), TCardinalDynArray{});
  // Every week when asked, whatever the weeks given.
  EXPECT_EQ(t->CoursDeLaRessource(TypeGenreRessource::Professeur, e.Leroy, true, {}, DomaineVide, cStatutsNormaux),
            (TCardinalDynArray{e.LatinGroupe}));
  EXPECT_EQ(t->MatieresDuProfesseur(e.Durand, true, DomaineVide, cStatutsNormaux),
            (TCardinalDynArray{e.Francais, e.Musique}));
}
} // namespace
