#include "datamodel/values/Times.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <string>

TEST(Times, MinutesAndCentihoursConvertBothWaysWithTheSign)
{
  EXPECT_EQ(TCustomTime::MinuteToCentihour(90), 150);
  EXPECT_EQ(TCustomTime::CentihourToMinute(150), 90);
  EXPECT_EQ(TCustomTime::MinuteToCentihour(1), 2);
  EXPECT_EQ(TCustomTime::CentihourToMinute(1), 1);
  EXPECT_EQ(TCustomTime::MinuteToCentihour(-45), -75);
  EXPECT_DOUBLE_EQ(TCustomTime::MinuteToHour(20), 0.33);
  EXPECT_EQ(U8(TCustomTime::MinuteToString(65)), "1h05");
  EXPECT_EQ(U8(TCustomTime::MinuteToString(-30)), "-0h30");
}

TEST(Times, TextsReadAsMinutesAndCentihours)
{
  EXPECT_EQ(TCustomTime::StringToMinute(u"1h75"), 135);
  EXPECT_EQ(TCustomTime::StringToMinute(u"-2h10"), -130);
  EXPECT_EQ(TCustomTime::StringToMinute(u"45"), 45);
  EXPECT_EQ(TCustomTime::StringToMinute(u"h30"), 30);
  EXPECT_EQ(TCustomTime::StringToMinute(u"1.15"), 75);
  EXPECT_EQ(TCustomTime::StringToCentihour(u"1,5"), 105);
  EXPECT_EQ(TCustomTime::StringToCentihour(u"1,50"), 150);
  for (const char16_t* faux : {u"1hxx", u"", u"a", u"1h 5"})
    EXPECT_THROW(TCustomTime::StringToMinute(faux), EConvertError) << U8(faux);
}

TEST(Times, CentihoursAndHoursAsText)
{
  EXPECT_EQ(U8(TCustomTime::CentihourToString(150, true)), "1,5");
  EXPECT_EQ(U8(TCustomTime::CentihourToString(100, true)), "1");
  EXPECT_EQ(U8(TCustomTime::CentihourToString(105, true)), "1,05");
  EXPECT_EQ(U8(TCustomTime::CentihourToString(150, false)), "1,50");
  EXPECT_EQ(U8(TCustomTime::CentihourToString(100, false)), "1,00");
  EXPECT_EQ(U8(TCustomTime::HeureEnChaine(125, false, true, u"")), "1h15");
  EXPECT_EQ(U8(TCustomTime::HeureEnChaine(125, true, true, u"")), "1,25");
  EXPECT_EQ(U8(TCustomTime::HeureEnChaine(-125, false, true, u"")), "-1h15");
  EXPECT_EQ(U8(TCustomTime::DureeEnChaineSelonFormat(90, false, false)), "1h30");
}

TEST(Times, SecondsAndPlacesAsText)
{
  String texte;
  TCustomTime::TempsEnChaine(5430, u"0", false, false, texte, u"", false);
  EXPECT_EQ(U8(texte), "01h30");
  TCustomTime::TempsEnChaine(5431, u"0", false, false, texte, u"", false);
  EXPECT_EQ(U8(texte), "01h31");
  TCustomTime::TempsEnChaine(-5400, u"", true, false, texte, u"", false);
  EXPECT_EQ(U8(texte), "-1,50");
  TCustomTime::TempsEnChaine(12005 * 3600, u"", false, true, texte, u"", true);
  EXPECT_EQ(U8(texte), "12 005h00mn00s");
  EXPECT_EQ(U8(TCustomTime::DureePlaceEnChaine(false, 2, 3000)), "1,50");
  EXPECT_EQ(U8(TCustomTime::DureePlaceEnChaine(true, 2, 3000)), "01h30");
  EXPECT_EQ(U8(TCustomTime::DureePlaceEnChaine(false, 2, 3999)), "2,00");
  EXPECT_EQ(U8(TCustomTime::DureePlaceEnChaine(false, 0, 3000)), "");
}

TEST(Times, DigitTemplates)
{
  EXPECT_EQ(U8(TCustomTime::FormaterNombreSelonModele(u"00", 5)), "05");
  EXPECT_EQ(U8(TCustomTime::FormaterNombreSelonModele(u"##", 5)), " 5");
  EXPECT_EQ(U8(TCustomTime::FormaterNombreSelonModele(u"*", 1234)), "1234");
  EXPECT_EQ(U8(TCustomTime::FormaterNombreSelonModele(u"0", 123)), "123");
  EXPECT_EQ(U8(TCustomTime::FormaterNombreSelonModele(u"[x]0", 5)), "5");
  EXPECT_EQ(U8(TCustomTime::FormaterHeure(3725, TCustomTime::FH_HeuresMinutesSecondes, u":", u"", u"", u"")),
            "1:02:05");
  EXPECT_EQ(U8(TCustomTime::FormaterHeure(-5400, TCustomTime::FH_CentiemesHeures, u"", u"", u"", u"")), "-1,50");
}

TEST(Times, MaskedHoursAreCompletedOrRefused)
{
  struct Cas
  {
    const char16_t* Saisie;
    bool Valide;
    const char16_t* Resultat;
  };
  const Cas cas[] = {
    {u" 8h3 ", true, u" 8h30"}, {u"8 h00", true, u" 8h00"}, {u"23h59", true, u"23h59"}, {u"25h00", false, nullptr},
    {u"30h00", false, nullptr}, {u"90h00", false, nullptr}, {u"12h60", false, nullptr}, {u"12:00", false, nullptr},
    {u"  h  ", false, nullptr}, {u"8h", false, nullptr},    {u"12H00", true, u"12H00"},
  };
  for (const Cas& c : cas)
  {
    String saisie = c.Saisie;
    EXPECT_EQ(TCustomTime::ValideTime(saisie, u'h'), c.Valide) << U8(c.Saisie);
    EXPECT_EQ(U8(saisie), U8(c.Valide ? c.Resultat : c.Saisie)) << "a refused entry stays as typed";
  }
  String vide = u"  h  ";
  EXPECT_TRUE(TCustomTime::EmptyTime(vide));
  EXPECT_TRUE(vide.empty());
  String pleine = u"08h00";
  EXPECT_FALSE(TCustomTime::EmptyTime(pleine));
}

TEST(Times, TimesOfDayAndDifferences)
{
  EXPECT_DOUBLE_EQ(TCustomTime::EncoderHeures(8, 30), 8.5 / 24);
  EXPECT_EQ(TCustomTime::EncoderHeures(25, 0), 1.0);
  EXPECT_THROW(TCustomTime::EncoderHeures(8, 60), EConvertError);
  EXPECT_EQ(TCustomTime::DateTimeEnMinutes(45000.0 + 8.5 / 24), 510);
  EXPECT_DOUBLE_EQ(TCustomTime::MinutesEnDateTime(510), 8.5 / 24);
  EXPECT_EQ(TCustomTime::DifferenceDateTime(45000.0, 45001.0 + 90.5 / 1440), 1440 + 90);
  EXPECT_LT(TCustomTime::DifferenceDateTimeMS(45000.0, 45000.0 + 1.0 / 86400),
            TCustomTime::DifferenceDateTimeMS(45000.0, 45000.0 + 2.0 / 86400));
}
