#include "datamodel/values/GenreRessource.h"

#include "datamodel/values/RessourceEx.h"

#include <gtest/gtest.h>

namespace {
using G = TypeGenreRessource;

TEST(GenreRessource, MixedListSplitsByKindAndComesBackInOrder)
{
  const TGenreRessourceEtNumeroDynArray liste{{G::Salle, 4}, {G::Professeur, 7}, {G::Salle, 2}, {G::Classe, 1}};
  const TypeRecNumerosRessourcesParGenre r = TypeRecNumerosRessourcesParGenre::DepuisListe(liste);
  EXPECT_EQ(r.NumerosSalle, (TCardinalDynArray{4, 2}));
  EXPECT_EQ(r.NumerosProfesseur, TCardinalDynArray{7});
  EXPECT_EQ(r.VersListe(), liste);

  // Without permutation: kind by kind.
  const TypeRecNumerosRessourcesParGenre t = TypeRecNumerosRessourcesParGenre::DepuisTableau(r.VersTableau());
  EXPECT_TRUE(t.Permutation.empty());
  EXPECT_EQ(t.VersListe(),
            (TGenreRessourceEtNumeroDynArray{{G::Professeur, 7}, {G::Classe, 1}, {G::Salle, 4}, {G::Salle, 2}}));
}

TEST(GenreRessource, APermutationThatDoesNotMatchRaisesInsteadOfReadingOutside)
{
  TypeRecNumerosRessourcesParGenre r = TypeRecNumerosRessourcesParGenre::DepuisListe(
    {{G::Salle, 4}, {G::Professeur, 7}});
  TypeRecNumerosRessourcesParGenre horsListe = r;
  horsListe.Permutation[0].Indice = 5;
  EXPECT_THROW(horsListe.VersListe(), ERangeError);
  TypeRecNumerosRessourcesParGenre courte = r;
  courte.NumerosSalle.clear();
  EXPECT_THROW(courte.VersListe(), ERangeError);
}

TEST(GenreRessource, WeeksPerResource)
{
  TDomaineParRessource d;
  const TypeDomaine brut = TypeDomaine::DepuisValeur((UInt64{1} << 3) | 1u);
  d.Ajouter(G::Salle, 4, brut);
  TypeDomaine lu;
  ASSERT_TRUE(d.TryGetValue(G::Salle, 4, lu));
  EXPECT_EQ(lu.Valeur(), brut.Valeur()) << "a new entry keeps the weeks as given";
  TypeDomaine s5;
  s5.AjouterSemaine(5);
  d.Ajouter(G::Salle, 4, s5);
  ASSERT_TRUE(d.TryGetValue(G::Salle, 4, lu));
  EXPECT_EQ(lu.Valeur(), (UInt64{1} << 3) | (UInt64{1} << 5)) << "the union keeps weeks 1 to 52 only";
  d.Enlever(G::Professeur, 4, s5);
  EXPECT_EQ(d.Count(), 1);
  d.Enlever(G::Salle, 4, lu);
  EXPECT_EQ(d.Count(), 0);
}

TEST(GenreRessource, LabelsAndConversions)
{
  EXPECT_EQ(GenreArticleDispoDeGenreRessource(G::Groupe), GA_Professeur);
  EXPECT_EQ(GenreArticleDispoDeGenreRessource(G::Salle), GA_Salle);
  EXPECT_EQ(GenreConvocationDeGenreParticipant(2), GCC_Responsable);
  EXPECT_EQ(GenreConvocationDeGenreParticipant(7), GCC_AutrePersonnel);
  EXPECT_EQ(LibelleGenreFamille(FAM_Eleve), u"Elève");
  EXPECT_EQ(LibelleGenreFamille(FAM_Aucun), u"");
  EXPECT_EQ(LibelleGenreRencontre(GR_Responsable), u"Élèves/Responsables");
}

TEST(RessourceEx, ValidityOrderAndSets)
{
  EXPECT_TRUE(RessourceEx(SalleEx, 0).EstInvalide());
  EXPECT_TRUE(RessourceEx(InvalideEx, 5).EstInvalide());
  EXPECT_FALSE(RessourceEx(ClasseEx, 5).EstInvalide());
  const TypeRessourceEx liste[] = {RessourceEx(SalleEx, 0), RessourceEx(ClasseEx, 4)};
  const TypeGenresRessourcesEx genres = GenresDeRessourcesEx(liste);
  EXPECT_TRUE(genres.Contient(ClasseEx));
  EXPECT_EQ(genres.Cardinal(), 1u);

  TypeEnsembleRessourceEx e;
  e.AddNotSorted({RessourceEx(SalleEx, 1), RessourceEx(ProfesseurEx, 9), RessourceEx(SalleEx, 1)});
  EXPECT_EQ(e.Count(), 2);
  EXPECT_EQ(e.GetVal(0), RessourceEx(ProfesseurEx, 9));
  EXPECT_EQ(e.GetValChecked(-1), RessourceEx(SalleEx, 1));
  EXPECT_THROW(e.GetValChecked(2), ERangeError);
  TypeEnsembleRessourceEx trois = e;
  trois.Add(RessourceEx(EleveEx, 1));
  EXPECT_EQ(TypeEnsembleRessourceEx::CompareTotal(e, trois), -1);
  EXPECT_EQ(e.Count(), 2) << "a copy changes alone";
}
} // namespace
