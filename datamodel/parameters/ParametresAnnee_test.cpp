#include "datamodel/parameters/ParametresAnnee.h"

#include "datamodel/parameters/PersistanceParametres_test.h"
#include "datamodel/parameters/VacancesScolaires.h"
#include "foundation/runtime/DateHeure.h"

#include "foundation/time/JourEssai_test.h"
#include <gtest/gtest.h>

namespace {
TypeDomaine Semaines(Cardinal ADebut, Cardinal AFin)
{
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}

// A grid block and a year block over it, with the year's stored form.
struct TAnnee
{
  TAnnee()
  {
    Annee.Bloc->ModifierPremiereEtDerniereDate(Jour(2023, 9, 4), Jour(2024, 7, 6), false);
    Annee.Persistance->Oublier();
  }

  Possede<TParametresGrille> Grille = [] {
    Possede<TParametresGrille> grille = CreerPossede<TParametresGrille>();
    grille->InitialiserParDefaut();
    return grille;
  }();
  TBlocEnregistre<TParametresAnnee> Annee{Grille.get()};
};
} // namespace

TEST(ParametresAnnee, WeeksOfRealSchoolYears)
{
  struct Cas
  {
    TDateTime Premiere, Derniere;
    Cardinal NombreSemaines;
    TDateTime FinDerniereSemaine, DerniereDate;
    TDateTime Bissextile;
    Cardinal SemaineBissextile;
  };
  const Cas cas[] = {
    // September, over 29 February 2020.
    {Jour(2019, 9, 2), Jour(2020, 7, 4), 44, Jour(2020, 7, 5), Jour(2020, 7, 4), Jour(2020, 2, 29), 26},
    // September, over 29 February 2024.
    {Jour(2023, 9, 4), Jour(2024, 7, 6), 44, Jour(2024, 7, 7), Jour(2024, 7, 6), Jour(2024, 2, 29), 26},
    // Late August.
    {Jour(2024, 8, 26), Jour(2025, 7, 5), 45, Jour(2025, 7, 6), Jour(2025, 7, 5), Jour(2025, 3, 1), 27},
    // Starting on a Wednesday, too long: cut to 364 days from the first Monday.
    {Jour(2019, 9, 4), Jour(2020, 9, 15), 52, Jour(2020, 8, 30), Jour(2020, 8, 30), Jour(2020, 2, 29), 26},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(testing::Message() << c.Premiere);
    TAnnee a;
    TParametresAnnee& annee = *a.Annee.Bloc;
    annee.ModifierPremiereEtDerniereDate(c.Premiere, c.Derniere, false);
    EXPECT_EQ(annee.DebutPremiereSemaine(), a.Grille->DebutSemaineGrille(c.Premiere));
    EXPECT_EQ(annee.FinDerniereSemaine(), c.FinDerniereSemaine);
    EXPECT_EQ(annee.DerniereDate(), c.DerniereDate);
    EXPECT_TRUE(annee.DomaineAnnee() == Semaines(1, c.NombreSemaines));
    Boolean dansAnnee;
    EXPECT_EQ(annee.NumeroSemaineDeDate(c.Bissextile, dansAnnee), Integer(c.SemaineBissextile));
    EXPECT_TRUE(dansAnnee);
    EXPECT_EQ(annee.NumeroSemaineDeDate(annee.DebutPremiereSemaine() - 1, dansAnnee), 0);
    EXPECT_EQ(annee.NumeroSemaineDeDate(c.FinDerniereSemaine + 10, dansAnnee), Integer(c.NombreSemaines));
    EXPECT_FALSE(dansAnnee);
    EXPECT_EQ(annee.DateDebutSemaine(c.SemaineBissextile) <= c.Bissextile, true);
    EXPECT_GT(annee.DateDebutSemaine(c.SemaineBissextile + 1), c.Bissextile);
  }
}

TEST(ParametresAnnee, FortnightsAndHolidayWeeks)
{
  TAnnee a;
  TParametresAnnee& annee = *a.Annee.Bloc;
  TypeDomainesFrequences f;
  DomainesFrequencesParDefaut(DomaineComplet - Semaines(1, 10), f);
  EXPECT_EQ(f[QZ1].ToDynArray(), (TIntegerDynArray{1, 3, 5, 7, 9}));
  EXPECT_EQ(f[QZ2].ToDynArray(), (TIntegerDynArray{2, 4, 6, 8, 10}));

  // Holidays at weeks 5 and 6 are left alone by the re-balancing.
  DomainesFrequencesParDefaut(DomaineComplet - annee.DomaineAnnee(), f);
  EXPECT_EQ(FrequenceDeSemaine(f, 4), 2);
  InverserQuinzaineSemaine(f, 4, true, Semaines(5, 6));
  EXPECT_EQ(FrequenceDeSemaine(f, 4), 1);
  EXPECT_EQ(FrequenceDeSemaine(f, 5), 1);
  EXPECT_EQ(FrequenceDeSemaine(f, 6), 2);
  EXPECT_EQ(FrequenceDeSemaine(f, 7), 2);
  EXPECT_EQ(FrequenceDeSemaine(f, 8), 1);
  EXPECT_EQ(FrequenceDeSemaine(f, 60), 0);

  // The autumn holiday of 2023 (days off 22 October to 5 November) touches
  // weeks 7 to 9.
  TypeDomaine vacances;
  annee.DomaineDeIntervalle(IntervalDateTime(Jour(2023, 10, 22), Jour(2023, 11, 5)), vacances);
  EXPECT_TRUE(vacances == Semaines(7, 9));
  annee.DomaineDeIntervalles(
    {IntervalDateTime(Jour(2023, 10, 22), Jour(2023, 11, 5)), IntervalDateTime(Jour(2024, 2, 11), Jour(2024, 2, 25))},
    vacances);
  EXPECT_TRUE(vacances == Semaines(7, 9) + Semaines(23, 25));

  TDateTime debut, fin;
  annee.BornesDatesDeDomaine(Semaines(2, 3), debut, fin);
  EXPECT_EQ(debut, Jour(2023, 9, 11));
  EXPECT_EQ(fin, Jour(2023, 9, 24));
  annee.BornesDatesDeDomaine(Semaines(44, 44), debut, fin);
  EXPECT_EQ(fin, Jour(2024, 7, 6)) << "capped at the last date";
  annee.BornesDatesDeDomaine(TypeDomaine(), debut, fin);
  EXPECT_EQ(debut, Jour(2024, 7, 6));
  const TIntervalDatetimeDynArray intervalles = annee.IntervallesDeDomaine(Semaines(1, 2) + Semaines(5, 5));
  ASSERT_EQ(intervalles.size(), 2u);
  EXPECT_EQ(intervalles[1], IntervalDateTime(Jour(2023, 10, 2), Jour(2023, 10, 8)));
}

TEST(ParametresAnnee, DefaultsFromTheHolidayFileOrFromSeptember)
{
  Possede<TParametresGrille> grille = CreerPossede<TParametresGrille>();
  grille->InitialiserParDefaut();
  Possede<TParametresAnnee> annee = CreerPossede<TParametresAnnee>(grille.get());
  annee->InitialiserParDefaut(u"/chemin/absent/vacances.xml");
  EXPECT_EQ(DayOfWeek(annee->PremiereDate()), 2) << "moved to the grid's first day";
  EXPECT_EQ(annee->DerniereDate() - annee->PremiereDate(), 363);
  EXPECT_EQ(annee->NombreSemaines(), 36u);
  EXPECT_TRUE(annee->DomaineAnnee() == DomaineComplet);
  EXPECT_EQ(annee->DateNotationDebut(), annee->PremiereDate());
  EXPECT_EQ(annee->GetDateFinPeriodeNotation(PeriodeContinue), annee->DerniereDate());
  EXPECT_EQ(annee->GetDateFinPeriodeNotation(PremierSemestre), annee->PremiereDate() + 181);
  EXPECT_EQ(annee->CouleursFrequences()[QZ1], CouleurQZ1);
  EXPECT_FALSE(annee->AnneeScolaire().empty());
}

TEST(ParametresAnnee, EverySetterRecordsWhatReplaysIntoAnEqualBlock)
{
  TAnnee a;
  TParametresAnnee& annee = *a.Annee.Bloc;
  annee.ModifierPremiereEtDerniereDate(Jour(2024, 8, 26), Jour(2025, 7, 5), false);
  annee.ModifierNombreSemaines(33);
  annee.ModifierDomainesFrequences(QZ1, Semaines(1, 3));
  annee.ModifierCouleursFrequences(QZ2, 0x123456);
  annee.ModifierFrequencesActives(false);
  annee.ModifierDateNotationDebut(Jour(2024, 9, 2));
  annee.ModifierDateNotationFin(Jour(2025, 6, 30));
  annee.ModifierAnneeScolaire(u"2024-2025");
  annee.ModifierDateFinPeriodeNotationOfficielle(SecondTrimestre, Jour(2025, 3, 14));
  EXPECT_EQ(a.Annee.Persistance->Modifications[4].Noms(), (std::vector<String>{u"AC"}));

  TAnnee b;
  EXPECT_FALSE(b.Annee.Bloc->MemesValeurs(annee));
  a.Annee.Persistance->Rejouer(*b.Annee.Bloc);
  EXPECT_TRUE(b.Annee.Bloc->MemesValeurs(annee));
  EXPECT_TRUE(b.Annee.Bloc->DomaineAnnee() == Semaines(1, 45));
}

TEST(ParametresAnnee, ForcedDatesRecordAndBadDatesAreRefused)
{
  TAnnee a;
  TParametresAnnee& annee = *a.Annee.Bloc;
  TPersistanceEssai& p = *a.Annee.Persistance;
  annee.ModifierPremiereEtDerniereDate(Jour(2023, 9, 4), Jour(2024, 7, 6), false);
  EXPECT_TRUE(p.Modifications.empty());
  annee.ModifierPremiereEtDerniereDate(Jour(2023, 9, 4), Jour(2024, 7, 6), true);
  ASSERT_EQ(p.Modifications.size(), 1u);
  EXPECT_EQ(p.Modifications[0].Noms(), (std::vector<String>{u"PP", u"PD", u"PF"}));
  EXPECT_THROW(annee.ModifierPremiereEtDerniereDate(Jour(2024, 9, 4), Jour(2024, 7, 6), false), ERangeError);
  EXPECT_THROW(annee.ModifierDomainesFrequences(static_cast<TypeFrequencePlace>(3), TypeDomaine()), ERangeError);
  p.EchecEnregistrement = true;
  EXPECT_THROW(annee.ModifierPremiereEtDerniereDate(Jour(2024, 8, 26), Jour(2025, 7, 5), false), Exception);
  EXPECT_EQ(annee.PremiereDate(), Jour(2023, 9, 4));
  EXPECT_EQ(annee.DebutPremiereSemaine(), Jour(2023, 9, 4));
  EXPECT_EQ(p.Modifications.size(), 1u);
}

TEST(ParametresAnnee, LabelsAndBounds)
{
  TAnnee a;
  const TParametresAnnee& annee = *a.Annee.Bloc;
  String texte;
  annee.LibelleAnneeScolaire(u"Année", texte);
  EXPECT_EQ(ChaineVersUtf8(texte), "Année 2023-2024");
  annee.StrSemaineAvecDates(1, u"S1", texte, u"");
  EXPECT_EQ(ChaineVersUtf8(texte), "S1 (04/09/2023 - 09/09/2023)");
  EXPECT_TRUE(annee.EstDansAnnee(Jour(2024, 1, 1)));
  EXPECT_FALSE(annee.EstAvantPremiereDate(true, 0));
  EXPECT_TRUE(annee.EstAvantPremiereDate(false, Jour(2023, 9, 4)));
  EXPECT_EQ(annee.BornerDateAnnee(Jour(2030, 1, 1)), Jour(2024, 7, 6));
  EXPECT_EQ(annee.AnneeDePremiereDate(), 2023);
  EXPECT_TRUE(annee.DomaineDeGenrePeriode(SemaineB) == annee.DomainesFrequences()[QZ2]);
  EXPECT_EQ(GenrePeriodeEnFrequencePlace(SemaineQ), H);
  EXPECT_EQ(FrequencePlaceEnGenrePeriode(QZ1), SemaineA);
}
