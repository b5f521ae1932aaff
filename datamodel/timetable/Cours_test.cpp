#include "datamodel/timetable/Cours.h"

#include "datamodel/timetable/BaseTables_test.h"

#include <gtest/gtest.h>

namespace {
class Cours : public ::testing::Test
{
protected:
  Possede<TBaseTablesEssai> Base = CreerPossede<TBaseTablesEssai>();
  TXiCours* Table = Base->Cours;

  Cardinal Matiere(const char16_t* ALibelle)
  {
    TypeMatiere m = Base->Matieres->ContenuParDefaut();
    m.Libelle = ALibelle;
    return Base->Matieres->Creer(m);
  }

  // A normal course of that subject at that place.
  Cardinal Creer(Cardinal AMatiere, Cardinal APlace, TypeEtatCours AEtat = TypeEtatCours::Pose)
  {
    TypeCours c = Table->ContenuParDefaut();
    c.NumeroMatiere = AMatiere;
    c.Place = APlace;
    c.Duree = 2;
    c.Etat = AEtat;
    return Table->Creer(c);
  }

  Cardinal CreerFils(Cardinal APere, Cardinal APlace, TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB)
  {
    TypeCours c = Table->ContenuParDefaut();
    c.Parente = TypeParenteCours::CoursFils;
    c.NumeroCoursPere = APere;
    c.Place = APlace;
    c.Duree = 2;
    c.Periode = APeriode;
    return Table->Creer(c);
  }
};

TEST_F(Cours, NewCourseCarriesTheProtectedDefaultRows)
{
  TypeCours c{};
  Table->InitialiserContenu(&c);
  EXPECT_NE(Base->Matieres->MatiereVide(), 0u);
  EXPECT_EQ(c.NumeroMatiere, Base->Matieres->MatiereVide());
  EXPECT_EQ(c.NumeroPonderation, Base->Ponderations->PonderationParDefaut());
  EXPECT_EQ(c.NumeroModalite, Base->Modalites->ModaliteParDefaut());
  EXPECT_EQ(c.NumeroAlternance, Base->Alternances->AlternanceDOrigine(OCA_Vide));
  EXPECT_NE(c.NumeroAlternance, 0u);
  EXPECT_EQ(c.NumeroLibelle, 0u);
  EXPECT_EQ(c.NumeroSite, 0u);
  EXPECT_EQ(c.NumeroCalendrier, 0u);
  // And the engine accepts it as it is.
  EXPECT_NE(Table->Creer(c), 0u);
}

TEST_F(Cours, ReferencesAreCheckedOnCreationAndDeletion)
{
  TypeCours sansMatiere = Table->ContenuParDefaut();
  sansMatiere.NumeroMatiere = 0;
  EXPECT_THROW(Table->Creer(sansMatiere), EExceptionReferencementInvalide);
  EXPECT_EQ(Table->NbArticles(), 0);

  const Cardinal maths = Matiere(u"Maths");
  const Cardinal cours = Creer(maths, 3);
  EXPECT_EQ(Table->ValeurChamp(cours, &TypeCours::NumeroSite), 0u) << "no site is accepted";
  EXPECT_THROW(Base->Matieres->Supprimer(maths), EExceptionReferencementArticleSurSuppression);

  const Cardinal fils = CreerFils(cours, 0);
  EXPECT_THROW(Table->Supprimer(cours), EExceptionReferencementArticleSurSuppression);
  Table->Supprimer(fils);
  Table->Supprimer(cours);
  Base->Matieres->Supprimer(maths);
  EXPECT_FALSE(Base->Matieres->ArticleExiste(maths));
}

TEST_F(Cours, QuestionsAnswerByIndexRange)
{
  const Cardinal maths = Matiere(u"Maths");
  const Cardinal anglais = Matiere(u"Anglais");
  const Cardinal m5 = Creer(maths, 5);
  const Cardinal m1 = Creer(maths, 1);
  const Cardinal a3 = Creer(anglais, 3);
  const Cardinal m9 = Creer(maths, 9);
  TypeCours annule = Table->AccederArticleVerifie(m9)->Contenu;
  annule.StatutCours = TypeStatutCours::EnseignementAnnule;
  Table->Modifier(m9, annule);

  EXPECT_EQ(Table->CoursDeLaMatiere(maths), (TCardinalDynArray{m9, m5, m1}));
  EXPECT_EQ(Table->CoursNormauxDeLaMatiere(maths), (TCardinalDynArray{m1, m5}));
  EXPECT_EQ(Table->CoursNormauxDeLaMatiere(Base->Matieres->MatiereVide()), TCardinalDynArray{});
  EXPECT_EQ(Table->CoursDuStatut(TypeStatutCours::EnseignementAnnule), TCardinalDynArray{m9});
  EXPECT_EQ(Table->CoursDesStatuts({TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementNormal}),
            (TCardinalDynArray{m5, m1, a3, m9}));
  EXPECT_EQ(Table->CoursDeLaModalite(Base->Modalites->ModaliteParDefaut()).size(), 4u);
  EXPECT_EQ(Table->CoursDuSite(0).size(), 4u);

  const Cardinal fils = CreerFils(m5, 0);
  EXPECT_EQ(Table->CoursFils(m5), TCardinalDynArray{fils});
  EXPECT_EQ(Table->NombreCoursFils(m5), 1);
  EXPECT_EQ(Table->NombreCoursHorsFils(TypeStatutCours::EnseignementNormal), 3);
  EXPECT_EQ(Table->CoursFilsOuCours(m1), TCardinalDynArray{m1});
  EXPECT_EQ(Table->CoursFilsOuCours(m5), TCardinalDynArray{fils});
}

TEST_F(Cours, ChildrenTakeTheirPlaceAndStateFromTheirFather)
{
  const Cardinal maths = Matiere(u"Maths");
  const Cardinal pere = Creer(maths, 10, TypeEtatCours::Pose);
  const Cardinal fils = CreerFils(pere, 2, TypeGenrePeriode::SemaineA);
  const Cardinal petitFils = CreerFils(fils, 0);
  EXPECT_EQ(Table->PlaceEffectiveDeNumero(fils), 12u);
  EXPECT_EQ(Table->EtatDuCours(petitFils), TypeEtatCours::Pose);

  TypeCours p = Table->AccederArticleVerifie(pere)->Contenu;
  p.Etat = TypeEtatCours::APoser;
  Table->Modifier(pere, p);
  EXPECT_EQ(Table->PlaceEffectiveDeNumero(fils), 10u);
  EXPECT_EQ(Table->EtatDuCours(petitFils), TypeEtatCours::APoser);

  // Brothers on the same places: A and B do not meet, A and AB do.
  const Cardinal frereB = CreerFils(pere, 3, TypeGenrePeriode::SemaineB);
  const Cardinal frereAB = CreerFils(pere, 3, TypeGenrePeriode::SemaineAB);
  EXPECT_EQ(Table->FreresDuCours(fils), (TCardinalDynArray{frereB, frereAB}));
  EXPECT_EQ(Table->FreresSuperposes(fils), TCardinalDynArray{frereAB});
  EXPECT_EQ(Table->EtatDuCours(999), TypeEtatCours::EnEchec);
  EXPECT_THROW(Table->PlaceEffectiveDeNumero(999), EExceptionArticleInexistant);
}

TEST_F(Cours, AChainOfFathersThatLoopsIsReported)
{
  const Cardinal maths = Matiere(u"Maths");
  const Cardinal a = Creer(maths, 1);
  const Cardinal b = CreerFils(a, 0);
  TypeCours ca = Table->AccederArticleVerifie(a)->Contenu;
  ca.Parente = TypeParenteCours::CoursFils;
  ca.NumeroCoursPere = b;
  Table->Modifier(a, ca);
  EXPECT_THROW(Table->EtatDuCours(a), ECycleCoursPeres);
}

TEST_F(Cours, FailedCoursesAndIdentifiers)
{
  const Cardinal maths = Matiere(u"Maths");
  const Cardinal echec = Creer(maths, 1, TypeEtatCours::EnEchec);
  const Cardinal horsDomaine = Creer(maths, 2, TypeEtatCours::EnEchec);
  for (Cardinal n : {echec, horsDomaine})
  {
    TypeCours c = Table->AccederArticleVerifie(n)->Contenu;
    c.EstExtrait = true;
    c.DansDomaine = n == echec;
    Table->Modifier(n, c);
  }
  EXPECT_EQ(Table->CoursEnEchec(), TCardinalDynArray{echec});
  EXPECT_TRUE(Table->ExisteCoursOptimisable());

  EXPECT_EQ(Table->NouvelIdentifiantCours(), 1u);
  Table->NoterIdentifiantCours(7);
  Table->NoterIdentifiantCours(3);
  EXPECT_EQ(Table->NouvelIdentifiantCours(), 8u);
}

TEST(TypesCours, ConversionsAndPlaces)
{
  TypeModeRepartitionCours mode = rModeRepartitionQuelconque;
  EXPECT_FALSE(ModeCoursDeModeRepartition(TypeModeRepartition::Aucun, mode));
  EXPECT_EQ(mode, rModeRepartitionStd);
  EXPECT_TRUE(ModeCoursDeModeRepartition(TypeModeRepartition::AUnProf, mode));
  EXPECT_EQ(mode, rModeRepartitionAlternance);
  EXPECT_EQ(ModeRepartitionDeModeCours(rModeRepartitionQuelconque), TypeModeRepartition::Personnalise);
  EXPECT_EQ(LibelleEtatFeminin(TypeEtatCours::Impose), u"Verrouillée");
  EXPECT_EQ(LibelleEtatMasculin(static_cast<TypeEtatCours>(9)), u"");

  TypeDomaine d1;
  d1.AjouterSemaine(4);
  TypeDomaine d2 = TypeDomaine::DepuisValeur(d1.Valeur() | 1u);
  const TypePlaceEtDuree a = PlaceEtDuree(3, 2, TypeGenrePeriode::SemaineA, d1);
  const TypePlaceEtDuree b = PlaceEtDuree(3, 2, TypeGenrePeriode::SemaineA, d2);
  EXPECT_TRUE(a == b) << "week 0 is not a week of the year";
  EXPECT_FALSE(a < b || b < a);
  EXPECT_TRUE(a < PlaceEtDuree(3, 1, TypeGenrePeriode::SemaineB, d1)) << "the week kind before the duration";
}

TEST(TypesCours, DifferencesListTheComparedFieldsOnly)
{
  TypeCours a{};
  TypeCours b{};
  b.Place = 4;
  b.EstExtrait = true;
  b.VerrouJaune = true;
  const TypeChampsCours d = TXiCours::DifferencesCours(a, b);
  EXPECT_TRUE(d.Contient(TypeChampCours::Place));
  EXPECT_TRUE(d.Contient(TypeChampCours::VerrouJaune));
  EXPECT_EQ(d.Cardinal(), 2u);
  b.EstExtrait = false;
  EXPECT_TRUE(b.EstValide());
  b.Etat = static_cast<TypeEtatCours>(7);
  EXPECT_FALSE(b.EstValide());
}
} // namespace

namespace {
TEST(TypesCours, ValuesAsTextNameEnumerationsAndSets)
{
  EXPECT_EQ(TypeCours::TexteValeurType(TypeEtatCours::Pose), u"Pose");
  EXPECT_EQ(TypeCours::TexteValeurType(static_cast<TypeEtatCours>(9)), u"") << "a value the enumeration does not name";
  EXPECT_EQ(TypeCours::TexteValeurType(TypeChoixSemaine{TypeSemaineFrequence::S2, TypeSemaineFrequence::S1}),
            u"[S1, S2]");
  EXPECT_EQ(TypeCours::TexteValeurType(TypeChoixSemaine{}), u"[]");
  TypeInfosCours infos;
  infos.Inclure(3);
  infos.Inclure(15);
  EXPECT_EQ(TypeCours::TexteValeurType(infos), u"[3, 15]");
  EXPECT_EQ(TypeCours::TexteValeurType(Cardinal{5}), u"Unknown type");
  EXPECT_EQ(TypeCours::TexteValeurType(String(u"x")), u"Unknown type");
}
} // namespace
