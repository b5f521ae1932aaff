#include "foundation/time/Calendrier.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include "foundation/time/JourEssai_test.h"
#include <chrono>
#include <cmath>
#include <limits>
#include <string>

TEST(Calendrier, SchoolWeekOfADate)
{
  struct Cas
  {
    TDateTime Date, Premiere;
    Integer Semaine, JourDansSemaine;
  };
  const Cas cas[] = {
    {Jour(2012, 9, 3), Rentree2012, 1, 0},
    {Jour(2012, 9, 9), Rentree2012, 1, 6},
    {Jour(2012, 9, 10), Rentree2012, 2, 0},
    {Jour(2012, 9, 2), Rentree2012, 0, 6},
    {Jour(2012, 8, 27), Rentree2012, 0, 0},
    {Jour(2012, 8, 26), Rentree2012, -1, 6},
    // Turn of the calendar year: week 18 starts on Monday 31 December.
    {Jour(2012, 12, 30), Rentree2012, 17, 6},
    {Jour(2012, 12, 31), Rentree2012, 18, 0},
    {Jour(2013, 1, 1), Rentree2012, 18, 1},
    {Jour(2013, 8, 26), Rentree2012, 52, 0},
    // A leap day is one day like any other.
    {Jour(2016, 2, 28), Rentree2015, 26, 6},
    {Jour(2016, 2, 29), Rentree2015, 27, 0},
    {Jour(2016, 3, 1), Rentree2015, 27, 1},
    // Times of day do not move a date into another week.
    {Jour(2012, 9, 9) + 0.99, Rentree2012 + 0.5, 1, 6},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Date);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(c.Date, c.Premiere, false), c.Semaine);
    Integer semaine = 0, jour = -1;
    TMethodesCalendrier::DateEnSemaineEtJour(c.Date, c.Premiere, semaine, jour);
    EXPECT_EQ(semaine, c.Semaine);
    EXPECT_EQ(jour, c.JourDansSemaine);
  }
}

TEST(Calendrier, CalendarWeeksFollowIso8601)
{
  struct Cas
  {
    TDateTime Date;
    Integer Semaine;
  };
  const Cas cas[] = {
    {Jour(2012, 9, 3), 36}, {Jour(2012, 12, 30), 52}, {Jour(2012, 12, 31), 1}, {Jour(2016, 1, 1), 53},
    {Jour(2016, 1, 3), 53}, {Jour(2016, 1, 4), 1},    {Jour(2016, 2, 29), 9},  {Jour(2020, 12, 31), 53},
    {Jour(2021, 1, 4), 1},  {Jour(2008, 12, 29), 1},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Date);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(c.Date, Rentree2012, true), c.Semaine);
  }
  EXPECT_EQ(U8(TMethodesCalendrier::NumeroSemaineEnChaine(18, Rentree2012, false)), "18");
  EXPECT_EQ(U8(TMethodesCalendrier::NumeroSemaineEnChaine(18, Rentree2012, true)), "1");
  EXPECT_EQ(U8(TMethodesCalendrier::NumeroSemaineEnChaine(1, Rentree2012, true)), "36");
}

TEST(Calendrier, DateOfAWeekday)
{
  EXPECT_EQ(TMethodesCalendrier::Date(2, 2, Rentree2012), Jour(2012, 9, 10));
  EXPECT_EQ(TMethodesCalendrier::Date(1, 1, Rentree2012), Jour(2012, 9, 9));
  EXPECT_EQ(TMethodesCalendrier::Date(18, 3, Rentree2012), Jour(2013, 1, 1));
  EXPECT_EQ(TMethodesCalendrier::Date(27, 2, Rentree2015), Jour(2016, 2, 29));
  EXPECT_EQ(TMethodesCalendrier::Date(0, 2, Rentree2012), Jour(2012, 8, 27));
  EXPECT_DOUBLE_EQ(TMethodesCalendrier::Date(2, 4, Rentree2012 + 0.25), Jour(2012, 9, 12) + 0.25);
}

TEST(Calendrier, NearestDaysOfTheWeek)
{
  struct Cas
  {
    TDateTime Date;
    TDateTime Lundi;
  };
  const Cas cas[] = {
    {Jour(2012, 9, 3), Jour(2012, 9, 3)},        {Jour(2012, 9, 6), Jour(2012, 9, 3)},
    {Jour(2012, 9, 7), Jour(2012, 9, 10)},       {Jour(2012, 9, 9), Jour(2012, 9, 10)},
    {Jour(2012, 12, 28), Jour(2012, 12, 31)},    {Jour(2013, 1, 2), Jour(2012, 12, 31)},
    {Jour(2012, 9, 6) + 0.75, Jour(2012, 9, 3)},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Date);
    EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(c.Date), c.Lundi);
  }
  // Wednesday 5 September 2012.
  const TDateTime mercredi = Jour(2012, 9, 5);
  EXPECT_EQ(TMethodesCalendrier::PremierJourSemaineLePlusProche(7, mercredi), Jour(2012, 9, 8));
  EXPECT_EQ(TMethodesCalendrier::PremierJourSemaineLePlusProche(1, mercredi), Jour(2012, 9, 2));
  EXPECT_EQ(TMethodesCalendrier::DernierJourSemaineLePlusProche(2, mercredi), Jour(2012, 9, 2));
  EXPECT_EQ(TMethodesCalendrier::DernierJourSemaineLePlusProche(2, Jour(2012, 9, 6)), Jour(2012, 9, 9));
}

TEST(Calendrier, DefaultFirstDayOfTheSchoolYear)
{
  struct Cas
  {
    TDateTime Date;
    TDateTime Premier;
  };
  const Cas cas[] = {
    {Jour(2012, 8, 1), Jour(2012, 9, 3)},  {Jour(2012, 9, 3), Jour(2012, 9, 3)},
    {Jour(2013, 2, 28), Jour(2012, 9, 3)}, {Jour(2013, 7, 31), Jour(2012, 9, 3)},
    {Jour(2012, 7, 31), Jour(2011, 9, 5)}, {Jour(2014, 10, 1), Jour(2014, 9, 1)},
    {Jour(2015, 9, 1), Jour(2015, 8, 31)}, {Jour(2016, 2, 29), Jour(2015, 8, 31)},
    {Jour(2016, 8, 15), Jour(2016, 9, 5)}, {Jour(2017, 12, 1), Jour(2017, 9, 4)},
    {Jour(2019, 11, 1), Jour(2019, 9, 2)}, {Jour(2021, 9, 1), Jour(2021, 8, 30)},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Date);
    EXPECT_EQ(TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(c.Date), c.Premier);
  }
  EXPECT_EQ(U8(TMethodesCalendrier::StrAnneeScolaire(Rentree2012)), "2012-2013");
}

TEST(Calendrier, ShortDateTexts)
{
  EXPECT_EQ(U8(TMethodesCalendrier::PlusXSemainesEnChaine(Rentree2012, 17)), "31/12/2012");
  EXPECT_EQ(U8(TMethodesCalendrier::PlusXSemainesEnChaine(Rentree2012 + 0.5, 18)), "07/01/2013");
  EXPECT_EQ(U8(TMethodesCalendrier::PlusXSemainesEnChaine(Rentree2012, -1)), "27/08/2012");

  struct Cas
  {
    const char16_t* Texte;
    TDateTime Date;
  };
  const Cas cas[] = {
    {u"05/09/2012", Jour(2012, 9, 5)},
    {u" 5/9/2012 ", Jour(2012, 9, 5)},
    {u"29/02/2016", Jour(2016, 2, 29)},
    {u"05/09/12", Jour(2012, 9, 5)},
    {u"29/02/2015", -1},
    {u"31/04/2012", -1},
    {u"00/01/2012", -1},
    {u"01/13/2012", -1},
    {u"5/9/2012x", -1},
    {u"5.9.2012", -1},
    {u"5/9/", -1},
    {u"5", -1},
    {u"", -1},
    {u"abc", -1},
    {u"1/1/12345", -1},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(ChaineVersUtf8(c.Texte));
    EXPECT_EQ(TMethodesCalendrier::ChaineEnDate(c.Texte), c.Date);
  }
}

TEST(Calendrier, DaysOfMonthsAndMonthRanks)
{
  struct CasJours
  {
    Word Annee;
    Integer Mois, Jours;
  };
  const CasJours jours[] = {{2012, 2, 29}, {2013, 2, 28},  {1900, 2, 28}, {2000, 2, 29},
                            {2013, 4, 30}, {2013, 12, 31}, {2013, 1, 31}};
  for (const CasJours& c : jours)
    EXPECT_EQ(TMethodesCalendrier::NombreJours(c.Annee, c.Mois), c.Jours) << c.Annee << "-" << c.Mois;
  EXPECT_THROW(TMethodesCalendrier::NombreJours(2013, 0), ERangeError);
  EXPECT_THROW(TMethodesCalendrier::NombreJours(2013, 13), ERangeError);

  EXPECT_EQ(TMethodesCalendrier::NumeroDuMoisDeRang(Rentree2012, 1), 9);
  EXPECT_EQ(TMethodesCalendrier::NumeroDuMoisDeRang(Rentree2012, 4), 12);
  EXPECT_EQ(TMethodesCalendrier::NumeroDuMoisDeRang(Rentree2012, 5), 1);
  EXPECT_EQ(TMethodesCalendrier::NumeroDuMoisDeRang(Rentree2012, 13), 9);
  EXPECT_THROW(TMethodesCalendrier::NumeroDuMoisDeRang(Jour(2013, 1, 7), 0), ERangeError);

  EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(Rentree2012, 1, false), Jour(2012, 9, 1));
  EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(Rentree2012, 1, true), Jour(2012, 8, 27));
  EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(Rentree2012, 5, false), Jour(2013, 1, 1));
  EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(Rentree2012, 5, true), Jour(2012, 12, 31));
  EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(Rentree2012, 2, true), Jour(2012, 10, 1));
  EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(Rentree2015, 7, false), Jour(2016, 2, 1));
  // More than 24 months away names no month.
  EXPECT_THROW(TMethodesCalendrier::PremierJourDuMois(Rentree2012, 26, false), EConvertError);
}

TEST(Calendrier, MonthsOfTheSchoolYear)
{
  struct Cas
  {
    Byte Rang;
    TDateTime Premiere;
    Word Annee, Mois, PremierJour, DernierJour;
  };
  const Cas cas[] = {
    {1, Rentree2012, 2012, 9, 3, 30},      {4, Rentree2012, 2012, 12, 1, 31}, {5, Rentree2012, 2013, 1, 1, 31},
    {6, Rentree2012, 2013, 2, 1, 28},      {13, Rentree2012, 2013, 9, 1, 2},  {7, Rentree2015, 2016, 2, 1, 29},
    {13, Jour(2014, 9, 1), 2015, 9, 1, 0},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(static_cast<int>(c.Rang));
    Word annee = 0, mois = 0, premier = 0, dernier = 0;
    TMethodesCalendrier::AnalyserMois(c.Rang, c.Premiere, annee, mois, premier, dernier);
    EXPECT_EQ(annee, c.Annee);
    EXPECT_EQ(mois, c.Mois);
    EXPECT_EQ(premier, c.PremierJour);
    EXPECT_EQ(dernier, c.DernierJour);
    EXPECT_EQ(TMethodesCalendrier::GetNumeroMoisAbsolu(c.Rang, c.Premiere), c.Mois);
  }
  Word annee = 0, mois = 0;
  EXPECT_THROW(TMethodesCalendrier::AnalyserMois(26, Rentree2012, annee, mois), EConvertError);
  EXPECT_THROW(TMethodesCalendrier::AnalyserMois(0, Jour(2013, 1, 7), annee, mois), EConvertError);
}

TEST(Calendrier, WeeksOfAMonthRank)
{
  struct Cas
  {
    Integer Rang;
    TDateTime Premiere;
    bool Corriger;
    Integer Debut, Fin;
  };
  const Cas cas[] = {
    // 1 September, before the first date, counts in week 1.
    {1, Rentree2012, true, 1, 4},
    {2, Rentree2012, true, 5, 9},
    {4, Rentree2012, true, 13, 18},
    {5, Rentree2012, true, 18, 22},
    {12, Rentree2012, true, 48, 52},
    {13, Rentree2012, true, 52, 52},
    {13, Rentree2012, false, 52, 57},
    // The leap February of the 2015 year.
    {7, Rentree2015, true, 23, 27},
    {1, Rentree2015, true, 1, 1},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Rang);
    Integer debut = 0, fin = 0;
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(c.Rang, c.Premiere, debut, fin, c.Corriger);
    EXPECT_EQ(debut, c.Debut);
    EXPECT_EQ(fin, c.Fin);
  }
}

TEST(Calendrier, MonthAWeekBelongsTo)
{
  struct Cas
  {
    Cardinal Semaine;
    TDateTime Premiere;
    Integer Debut, Fin, Mois, Rang;
  };
  const Cas cas[] = {
    {1, Rentree2012, 1, 4, 9, 1},
    // October ends on a Wednesday: its last week goes to November.
    {5, Rentree2012, 5, 8, 10, 2},
    {9, Rentree2012, 9, 13, 11, 3},
    // December starts on a Saturday and ends on a Monday.
    {17, Rentree2012, 14, 17, 12, 4},
    // The week of 31 December has 6 days in January.
    {18, Rentree2012, 18, 22, 1, 5},
    {52, Rentree2012, 48, 52, 8, 12},
    // Leap year: the week of 29 February belongs to March.
    {26, Rentree2015, 23, 26, 2, 7},
    {27, Rentree2015, 27, 31, 3, 8},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Semaine);
    Integer debut = 0, fin = 0;
    TypeNombreMois mois = 0, rang = 0;
    TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(c.Semaine, c.Premiere, debut, fin, mois, rang);
    EXPECT_EQ(debut, c.Debut);
    EXPECT_EQ(fin, c.Fin);
    EXPECT_EQ(mois, c.Mois);
    EXPECT_EQ(rang, c.Rang);
  }
  Integer debut = 0, fin = 0;
  TypeNombreMois mois = 0, rang = 0;
  EXPECT_THROW(TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(0, Rentree2012, debut, fin, mois, rang),
               ERangeError);
}

TEST(Calendrier, FrenchNamesOfMonthsAndDays)
{
  EXPECT_EQ(U8(TMethodesCalendrier::StrNumeroMoisEnFrancais(9, true, false)), "septembre");
  EXPECT_EQ(U8(TMethodesCalendrier::StrNumeroMoisEnFrancais(8, true, true)), "Août");
  EXPECT_EQ(U8(TMethodesCalendrier::StrNumeroMoisEnFrancais(2, false, false)), "févr.");
  EXPECT_THROW(TMethodesCalendrier::StrNumeroMoisEnFrancais(13, true, false), ERangeError);

  EXPECT_EQ(U8(TMethodesCalendrier::JourDelphiToStr(1, true)), "dimanche");
  EXPECT_EQ(U8(TMethodesCalendrier::JourDelphiToStr(2, false)), "lun.");
  EXPECT_THROW(TMethodesCalendrier::JourDelphiToStr(0, true), ERangeError);
  EXPECT_THROW(TMethodesCalendrier::JourDelphiToStr(8, true), ERangeError);

  String date = u"05 09 2012";
  TMethodesCalendrier::ConvertirLeMoisEnFrancais(date, true, false);
  EXPECT_EQ(U8(date), "05 septembre 2012");
  date = u"12 10 2012";
  TMethodesCalendrier::ConvertirLeMoisEnFrancais(date, false, true);
  EXPECT_EQ(U8(date), "12 Oct. 2012");
  for (const char16_t* mauvais : {u"05 xx 2012", u"05092012", u"05 "})
  {
    String texte = mauvais;
    EXPECT_THROW(TMethodesCalendrier::ConvertirLeMoisEnFrancais(texte, true, false), EConvertError)
      << ChaineVersUtf8(mauvais);
    EXPECT_EQ(texte, mauvais);
  }
}

TEST(Calendrier, DatesOutsideTheCalendarAreRefused)
{
  const TDateTime pasUnNombre = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(TMethodesCalendrier::NumeroSemaine(pasUnNombre, Rentree2012, false), EConvertError);
  EXPECT_THROW(TMethodesCalendrier::LundiLePlusProche(1e300), EConvertError);
  EXPECT_THROW(TMethodesCalendrier::NumeroSemaine(Rentree2012, -1e12, false), EConvertError);
}

TEST(Calendrier, DaysOfEachMonth)
{
  TypeTableauFixeDeDomaineJour t;
  t.AjouterJour(2, 29);
  EXPECT_TRUE(t.GetJourDuMois(2, 29));
  EXPECT_TRUE(t.GetValeur(1).Contient(29));
  EXPECT_TRUE(t.GetValeur(12).EstVide());
  EXPECT_TRUE(t.GetValeur(-1).EstVide());

  // Months and days outside the table are neither read nor written.
  t.AjouterJour(13, 1);
  t.AjouterJour(0, 1);
  t.AjouterJour(3, 32);
  EXPECT_FALSE(t.GetJourDuMois(13, 1));
  EXPECT_FALSE(t.GetJourDuMois(3, 32));
  for (Integer i = 0; i < 12; ++i)
    EXPECT_EQ(t.GetValeur(i).NombreElements(), i == 1 ? 1 : 0) << i;

  TypeTableauFixeDeDomaineJour copie;
  copie.Assign(t);
  t.EnleverJour(2, 29);
  EXPECT_FALSE(t.GetJourDuMois(2, 29));
  EXPECT_TRUE(copie.GetJourDuMois(2, 29));
  copie.SetValeur(11, TypeDomaineJours{31});
  copie.SetValeur(12, TypeDomaineJours{1});
  EXPECT_TRUE(copie.GetJourDuMois(12, 31));
  copie.Vider();
  EXPECT_FALSE(copie.GetJourDuMois(12, 31));
  EXPECT_FALSE(copie.GetJourDuMois(2, 29));
}
