#include "datamodel/scheduling/AnnulationCours.h"

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/scheduling/LienExterne.h"

#include <gtest/gtest.h>

namespace {
using G = TypeGenreRessource;

class Annulations : public ::testing::Test
{
protected:
  TEcoleEssai E;
  TBaseEcoleEssai* B = E.B;
  TXiAnnulationCours* T = E.B->Annulations;
  Cardinal Maladie = Motif(u"Rhume");
  Cardinal Sortie = Motif(u"Sortie");
  // Martin ill on the first weeks; 6A out once.
  Cardinal AbsenceMartin = Absence(G::Professeur, E.Martin, Maladie);
  Cardinal Absence6A = Absence(G::Classe, E.Classe6A, Sortie);

  static TypeDomaine S(Cardinal APremiere, Cardinal ADerniere)
  {
    return TBaseEcoleEssai::Semaines(APremiere, ADerniere);
  }

  Cardinal Motif(const String& ALibelle)
  {
    TypeMotifAbsenceRessource m = B->Motifs->ContenuParDefaut();
    m.Libelle = ALibelle;
    return B->Motifs->Creer(m);
  }
  Cardinal Absence(G AGenre, Cardinal ARessource, Cardinal AMotif)
  {
    TypeAbsenceRessource a = B->Absences->ContenuParDefaut();
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.NumeroMotif = AMotif;
    return B->Absences->Creer(a);
  }
  Cardinal Annuler(Cardinal ACours, TypeCauseAnnulationCours AGenre, Cardinal ACause, const TypeDomaine& ADomaine)
  {
    TypeAnnulationCours a{0, ACours, AGenre, ACause, ADomaine};
    return T->Creer(a);
  }
};

TEST_F(Annulations, OneCancellationPerCourseAndCause)
{
  const Cardinal parMartin = Annuler(E.MathsA, cacAbsence, AbsenceMartin, S(1, 2));
  EXPECT_THROW(Annuler(E.MathsA, cacAbsence, AbsenceMartin, S(5, 6)), EOperationImpossibleCS);
  const Cardinal par6A = Annuler(E.MathsA, cacAbsence, Absence6A, S(3, 3));
  EXPECT_EQ(T->AnnulationDe(E.MathsA, cacAbsence, Absence6A), par6A);
  EXPECT_EQ(T->AnnulationDe(E.MathsA, cacManuelle, 0), 0u);
  EXPECT_EQ(T->AnnulationsDuCours(E.MathsA), (TCardinalDynArray{parMartin, par6A}));
  EXPECT_EQ(T->AnnulationsDuCoursSurDomaine(E.MathsA, S(3, 10)), (TCardinalDynArray{par6A}));
  EXPECT_TRUE(T->CoursAnnuleParAbsenceSurDomaine(E.MathsA, S(1, 1), AbsenceMartin));
  EXPECT_FALSE(T->CoursAnnuleParAbsenceSurDomaine(E.MathsA, S(1, 1), Absence6A));
  TypeDomaine d;
  T->DomaineAnnulationDe(E.MathsA, cacAbsence, AbsenceMartin, d);
  EXPECT_EQ(d, S(1, 2));
  T->DomaineDeLAnnulation(9999, d);
  EXPECT_TRUE(d.EstVide());
  // A missing course, or a missing absence as cause, is refused; the causes
  // without a table are not checked.
  EXPECT_THROW(Annuler(9999, cacManuelle, 0, S(1, 1)), EOperationImpossibleCS);
  EXPECT_THROW(Annuler(E.MathsB, cacAbsence, 9999, S(1, 1)), EOperationImpossibleCS);
  EXPECT_NE(Annuler(E.MathsB, cacJourFerie, 12, S(1, 1)), 0u);
  // The absence and the course stay while cancelled by it.
  EXPECT_THROW(B->Absences->Supprimer(AbsenceMartin), EOperationImpossibleCS);
  EXPECT_THROW(B->Cours->Supprimer(E.MathsA), EOperationImpossibleCS);
}

TEST_F(Annulations, WeeksCancelledByCause)
{
  Annuler(E.MathsA, cacAbsence, AbsenceMartin, S(1, 2));
  Annuler(E.MathsA, cacManuelle, 0, S(10, 10));
  Annuler(E.MathsA, cacJourFerie, 0, S(20, 20));
  Annuler(E.MathsB, cacAbsence, AbsenceMartin, S(5, 5));

  TypeDomaine d;
  T->DomaineAnnuleDuCoursParCauses(E.MathsA, {cacManuelle, cacJourFerie}, d);
  EXPECT_EQ(d, S(10, 10) + S(20, 20));
  T->DomaineAnnuleParAbsences(E.MathsA, d);
  EXPECT_EQ(d, S(1, 2));
  // Other courses and manual cancellations do not count.
  EXPECT_TRUE(T->CoursAnnuleParAbsenceEnSemaine(E.MathsA, 2));
  EXPECT_FALSE(T->CoursAnnuleParAbsenceEnSemaine(E.MathsA, 5));
  EXPECT_FALSE(T->CoursAnnuleParAbsenceEnSemaine(E.MathsA, 10));
  EXPECT_FALSE(T->CoursAnnuleParAbsenceEnSemaine(E.MathsA, 60));
}

TEST_F(Annulations, TheAbsencesCancellingACourse)
{
  const Cardinal a1 = Annuler(E.MathsA, cacAbsence, AbsenceMartin, S(1, 2));
  const Cardinal a2 = Annuler(E.MathsA, cacAbsence, Absence6A, S(2, 4));
  const Cardinal b1 = Annuler(E.MathsB, cacAbsence, AbsenceMartin, S(5, 5));
  Annuler(E.MathsB, cacManuelle, 0, S(5, 5));

  TCardinalDynArray absences;
  TypeDomaine d;
  T->AbsencesAnnulantLeCours(E.MathsA, S(2, 3), absences, d, {G::Professeur, G::Classe});
  EXPECT_EQ(absences, (TCardinalDynArray{AbsenceMartin, Absence6A}));
  EXPECT_EQ(d, S(2, 3));
  T->AbsencesAnnulantLeCours(E.MathsA, S(2, 3), absences, d, {G::Classe});
  EXPECT_EQ(absences, (TCardinalDynArray{Absence6A}));
  // Weeks meeting none of the cancellations.
  T->AbsencesAnnulantLeCours(E.MathsA, S(30, 40), absences, d, {G::Professeur, G::Classe});
  EXPECT_TRUE(absences.empty());
  EXPECT_TRUE(d.EstVide());

  T->AbsencesDeRessourceAnnulantLeCours(E.MathsA, E.Annee, absences, E.Durand, G::Professeur);
  EXPECT_TRUE(absences.empty());
  EXPECT_TRUE(T->CoursAnnuleParAbsenceDeGenre(E.MathsA, E.Annee, G::Classe));
  EXPECT_FALSE(T->CoursAnnuleParAbsenceDeGenre(E.MathsB, E.Annee, G::Classe));

  EXPECT_EQ(T->AnnulationsDeLAbsence(AbsenceMartin), (TCardinalDynArray{a1, b1}));
  EXPECT_EQ(T->CoursAnnulesParLAbsence(AbsenceMartin), (TCardinalDynArray{E.MathsA, E.MathsB}));
  EXPECT_EQ(T->CoursAnnulesParMotif(Sortie), (TCardinalDynArray{E.MathsA}));
  EXPECT_EQ(T->AnnulationsParAbsencesSurDomaine(E.Annee, G::Professeur, 0, 0), (TCardinalDynArray{a1, b1}));
  EXPECT_EQ(T->AnnulationsParAbsencesSurDomaine(E.Annee, G::Professeur, E.MathsB, E.Martin), (TCardinalDynArray{b1}));
  EXPECT_EQ(T->AnnulationsParAbsencesSurDomaine(S(3, 3), G::Classe, 0, E.Classe6B), TCardinalDynArray{});
  EXPECT_EQ(T->AnnulationsSurDomaine(S(2, 2)), (TCardinalDynArray{a1, a2}));
  EXPECT_TRUE(T->EstAnnulationParAbsence(a2));
}

TEST(LienExterne, AFreshLinkIsAFileLinkWithoutFile)
{
  TypeLienExterne l;
  l.NatureDocument = DJ_URL;
  l.AdressePhysique = u"https://exemple.fr";
  l.NumeroFichierExterne = 4;
  EXPECT_TRUE(l.EstUneURL());
  l.Initialiser();
  EXPECT_TRUE(l.EstUnFichier());
  EXPECT_FALSE(l.EstUneURL());
  EXPECT_TRUE(l.AdressePhysique.empty());
  EXPECT_EQ(l.NumeroFichierExterne, 0u);
}
} // namespace
