#include "datamodel/scheduling/RelationCoursRessource.h"

#include "datamodel/scheduling/EcoleEssai_test.h"

#include <gtest/gtest.h>

namespace {
using G = TypeGenreRessource;
const TypeEnsembleStatut cNormaux{TypeStatutCours::EnseignementNormal};

class RelationsCoursRessources : public ::testing::Test
{
protected:
  TEcoleEssai E;
  TBaseEcoleEssai* B = E.B;
  TXiRelationCoursRessource* T = E.B->RelationsCoursRessources;

  static TypeDomaine S(Cardinal APremiere, Cardinal ADerniere)
  {
    return TBaseEcoleEssai::Semaines(APremiere, ADerniere);
  }
};

TEST_F(RelationsCoursRessources, ACoursesResourcesByKindAndWeeks)
{
  TypeEnsemblesRessources ressources;
  T->RessourcesDuCoursSurDomaine(E.MathsA, E.Annee, ressources);
  EXPECT_EQ(ressources[static_cast<std::size_t>(G::Professeur)].GetItems(), (TCardinalDynArray{E.Martin}));
  EXPECT_EQ(ressources[static_cast<std::size_t>(G::Classe)].GetItems(), (TCardinalDynArray{E.Classe6A}));
  EXPECT_EQ(ressources[static_cast<std::size_t>(G::Salle)].GetItems(), (TCardinalDynArray{E.S101}));
  EXPECT_EQ(NbRessources(ressources), 3);
  // A first-half course has none on the second half.
  T->RessourcesDuCoursSurDomaine(E.FrancaisA1, E.Semestre2, ressources);
  EXPECT_EQ(NbRessources(ressources), 0);

  EXPECT_EQ(T->ProfesseursDuCours(E.LatinGroupe), (TCardinalDynArray{E.Leroy}));
  EXPECT_EQ(T->PremiereClasseDuCours(E.MathsB), E.Classe6B);
  EXPECT_EQ(T->PremiereClasseDuCours(E.LatinGroupe), 0u);
  EXPECT_EQ(T->RelationsDuCours(E.MathsA).size(), 3u);
  EXPECT_EQ(T->RelationsDuCoursDeGenre(E.MathsA, G::Salle).size(), 1u);
  EXPECT_NE(T->RelationDeCoursEtRessource(E.MathsA, G::Professeur, E.Martin), 0u);
  EXPECT_EQ(T->RelationDeCoursEtRessource(E.MathsA, G::Professeur, E.Durand), 0u);

  TypeGenreRessource genre;
  Cardinal numero;
  EXPECT_TRUE(T->RessourceDeRelation(T->RelationDeCoursEtRessource(E.MathsA, G::Salle, E.S101), genre, numero));
  EXPECT_EQ(genre, G::Salle);
  EXPECT_EQ(numero, E.S101);
  EXPECT_FALSE(T->RessourceDeRelation(9999, genre, numero));
  EXPECT_EQ(genre, G::Groupe);
  EXPECT_EQ(numero, 0u);
}

TEST_F(RelationsCoursRessources, ARelationWithoutWeeksMeetsNoneAndIsKeptOnlyWhenAsked)
{
  B->Lier(E.MathsB, G::Salle, E.S102, DomaineVide);
  TypeEnsemblesRessources ressources;
  T->RessourcesDuCours(E.MathsB, E.Annee, ressources, false, false);
  EXPECT_TRUE(ressources[static_cast<std::size_t>(G::Salle)].GetItems().empty());
  T->RessourcesDuCours(E.MathsB, E.Annee, ressources, true, false);
  EXPECT_EQ(ressources[static_cast<std::size_t>(G::Salle)].GetItems(), (TCardinalDynArray{E.S102}));
  // All weeks takes every relation.
  T->RessourcesDuCours(E.MathsB, DomaineVide, ressources, false, true);
  EXPECT_EQ(NbRessources(ressources), 3);
  EXPECT_TRUE(T->RelationsDuCoursDeGenreSurDomaine(E.MathsB, G::Salle, E.Annee).empty());
}

TEST_F(RelationsCoursRessources, AResourceBoundTwiceGivesTheUnionOfItsWeeksAndItsRankInAnotherCourse)
{
  const Cardinal cours1 = B->CreerCours(E.Maths, 20, 1, E.Annee);
  const Cardinal cours2 = B->CreerCours(E.Maths, 22, 1, E.Annee);
  const Cardinal a1 = B->Lier(cours1, G::Professeur, E.Durand, S(1, 10));
  const Cardinal a2 = B->Lier(cours1, G::Professeur, E.Durand, S(20, 30));
  const Cardinal b1 = B->Lier(cours2, G::Professeur, E.Durand, S(1, 10));

  TypeDomaine domaine;
  T->DomaineDeRessourceDansCours(G::Professeur, E.Durand, domaine, S(5, 25), cours1);
  EXPECT_EQ(domaine, S(5, 10) + S(20, 25));

  // Listed twice by kind, once as a set, once in a list unless repeats are asked.
  TypeTableauNumerosRessourcesParGenre parGenre;
  T->RessourcesDuCoursParGenreSurDomaine(cours1, E.Annee, parGenre);
  EXPECT_EQ(parGenre[0], (TCardinalDynArray{E.Durand, E.Durand}));
  EXPECT_EQ(T->RessourcesDuCoursDeGenreSurDomaine(cours1, G::Professeur, E.Annee), (TCardinalDynArray{E.Durand}));
  TypeListeGenreRessourceEtNumero liste;
  T->RessourcesDuCoursEnListe(cours1, true, liste, DomaineVide, false, false);
  EXPECT_EQ(liste.Count(), 1);
  T->RessourcesDuCoursEnListe(cours1, true, liste, DomaineVide, true, false);
  EXPECT_EQ(liste.Count(), 2);

  EXPECT_EQ(T->RelationCorrespondante(a1, cours2), b1);
  // The other course binds the teacher once only.
  EXPECT_EQ(T->RelationCorrespondante(a2, cours2), 0u);
  const Cardinal b2 = B->Lier(cours2, G::Professeur, E.Durand, S(40, 41));
  EXPECT_EQ(T->RelationCorrespondante(a2, cours2), b2);
  EXPECT_EQ(T->RelationCorrespondante(9999, cours2), 0u);

  // The teacher's single relation gives its group name on weeks where it is alone.
  String nom;
  TypeRelationCoursRessource r = T->ContenuParDefaut();
  T->LireArticle(a1, r);
  r.NomGroupe = u"G1";
  T->Modifier(a1, r);
  T->NomGroupeDuProfesseurUnique(cours1, S(1, 5), nom);
  EXPECT_EQ(nom, u"G1");
  T->NomGroupeDuProfesseurUnique(cours1, E.Annee, nom);
  EXPECT_EQ(nom, u"");
  TypeEnsembleCardinal memeNom;
  EXPECT_FALSE(T->RelationsDeMemeNomGroupe(cours1, memeNom));
  T->LireArticle(a2, r);
  r.NomGroupe = u"G1";
  T->Modifier(a2, r);
  EXPECT_TRUE(T->RelationsDeMemeNomGroupe(cours1, memeNom));
  EXPECT_EQ(memeNom.GetItems(), (TCardinalDynArray{a1, a2}));
}

TEST_F(RelationsCoursRessources, CoursesOnASpanLeaveFathersOutAndPlaceChildrenFromTheirFather)
{
  TypeCours pere = B->Cours->ContenuParDefaut();
  pere.NumeroMatiere = E.Maths;
  pere.Place = 20;
  pere.Duree = 4;
  pere.DomaineCours = E.Annee;
  pere.Parente = TypeParenteCours::CoursPere;
  pere.Etat = TypeEtatCours::Pose;
  const Cardinal nPere = B->Cours->Creer(pere);
  TypeCours fils = pere;
  fils.Parente = TypeParenteCours::CoursFils;
  fils.NumeroCoursPere = nPere;
  fils.Place = 2;
  fils.Duree = 1;
  const Cardinal nFils = B->Cours->Creer(fils);
  B->Lier(nPere, G::Professeur, E.Leroy, E.Annee);
  B->Lier(nFils, G::Professeur, E.Leroy, E.Annee);

  const struct
  {
    Cardinal Place;
    Cardinal Duree;
    TypeDomaine Domaine;
    TCardinalDynArray Attendus;
  } cas[] = {{22, 1, E.Annee, {nFils}}, // the child sits at 20 + 2
             {20, 2, E.Annee, {}},      // the father's span holds no child
             {21, 2, E.Annee, {nFils}}, // overlaps the child's place
             {22, 1, DomaineVide, {}},  // no week in common
             {8, 2, E.Semestre2, {E.LatinGroupe}}};
  for (const auto& c : cas)
  {
    TCardinalDynArray trouves;
    T->CoursDeLaRessourceSurPlace(G::Professeur, E.Leroy, trouves,
                                  PlaceEtDuree(c.Place, c.Duree, TypeGenrePeriode::SemaineAB, c.Domaine), cNormaux);
    EXPECT_EQ(trouves, c.Attendus) << c.Place << " " << c.Duree;
  }
  // Fathers can be left out of the courses of a resource too.
  EXPECT_EQ(T->CoursDeLaRessource(G::Professeur, E.Leroy, true, {TypeParenteCours::CoursPere}, DomaineVide, cNormaux),
            (TCardinalDynArray{E.LatinGroupe, nFils}));
}

TEST_F(RelationsCoursRessources, ATeachersOwnSubjectAndWeightingReplaceTheCourses)
{
  const Cardinal relation = T->RelationDeCoursEtRessource(E.MathsA, G::Professeur, E.Martin);
  EXPECT_EQ(T->MatiereDeRelation(relation), E.Maths);
  EXPECT_EQ(T->PonderationDeRelation(relation), B->Cours->ValeurChamp(E.MathsA, &TypeCours::NumeroPonderation));
  TypeRelationCoursRessource r = T->ContenuParDefaut();
  T->LireArticle(relation, r);
  r.NumeroMatiere = E.Latin;
  T->Modifier(relation, r);
  EXPECT_EQ(T->MatiereDeRelation(relation), E.Latin);
  EXPECT_EQ(T->MatieresDuProfesseur(E.Martin, true, DomaineVide, cNormaux), (TCardinalDynArray{E.Maths, E.Latin}));
  TCardinalDynArray dansClasse;
  T->MatieresDuProfesseurDansClasse(E.Martin, E.Classe6B, dansClasse, true, DomaineVide, cNormaux);
  EXPECT_EQ(dansClasse, (TCardinalDynArray{E.Maths}));
  // A room's own subject is not read.
  const Cardinal salle = T->RelationDeCoursEtRessource(E.MathsA, G::Salle, E.S101);
  T->LireArticle(salle, r);
  r.NumeroMatiere = E.Latin;
  T->Modifier(salle, r);
  EXPECT_EQ(T->MatiereDeRelation(salle), E.Maths);
  EXPECT_EQ(T->RelationsDeLaMatiere(E.Latin).size(), 2u);
}

TEST_F(RelationsCoursRessources, ReferencesRefuseMissingRowsAndKeepReferencedOnes)
{
  const Cardinal alternance = B->Alternances->AlternanceVide();
  TypeRelationCoursRessource defaut = T->ContenuParDefaut();
  EXPECT_EQ(defaut.NumeroAlternance, alternance);
  EXPECT_EQ(defaut.NumeroMatiere, B->Matieres->MatiereVide());
  EXPECT_EQ(defaut.DomaineRelation, E.Annee);
  EXPECT_TRUE(defaut.RessourceObligatoire);

  const struct
  {
    const char* Cas;
    Cardinal Cours;
    TypeGenreRessource Genre;
    Cardinal Ressource;
  } refus[] = {{"no course", 0, G::Professeur, E.Martin},
               {"missing course", 9999, G::Professeur, E.Martin},
               {"no resource", E.MathsA, G::Classe, 0},
               {"missing class", E.MathsA, G::Classe, 9999}};
  for (const auto& c : refus)
  {
    TypeRelationCoursRessource r = T->ContenuParDefaut();
    r.NumeroCours = c.Cours;
    r.GenreRessource = c.Genre;
    r.NumeroRessource = c.Ressource;
    EXPECT_THROW(T->Creer(r), EOperationImpossibleCS) << c.Cas;
  }
  EXPECT_THROW(B->Cours->Supprimer(E.MathsA), EOperationImpossibleCS);
  EXPECT_THROW(B->Salles->Supprimer(E.S101), EOperationImpossibleCS);
}

TEST(RelationCoursRessource, DifferencesNameTheChangedFields)
{
  TypeRelationCoursRessource a{};
  TypeRelationCoursRessource b = a;
  EXPECT_TRUE(TXiRelationCoursRessource::DifferencesRelations(a, b).EstVide());
  b.NomGroupe = u"G";
  b.DomaineRelation.AjouterSemaine(53); // outside the year: not a difference
  b.RessourceObligatoire = !a.RessourceObligatoire;
  EXPECT_EQ(TXiRelationCoursRessource::DifferencesRelations(a, b),
            (TypeChampsRelationCoursRessource{TypeChampRelationCoursRessource::NomGroupe,
                                              TypeChampRelationCoursRessource::RessourceObligatoire}));
}
} // namespace
