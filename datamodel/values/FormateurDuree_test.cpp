#include "datamodel/values/FormateurDuree.h"

#include "foundation/runtime/Format.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <cmath>
#include <limits>
#include <string>

namespace {
constexpr Double Minute = 1.0 / 1440;
const String Nbsp(1, FormatSettings.ThousandSeparator);

// The tool's hours-and-minutes settings: "h", no minutes unit, the user's
// thousands separator.
TFormateurDureeEnHeuresEtMinutes HeuresMinutes()
{
  return TFormateurDureeEnHeuresEtMinutes(u"h", u"", Nbsp);
}

// The message of the reading's error, or "" when it succeeded.
std::string Lire(const TCustomFormateurDuree& AFormateur, StringView ATexte, TypeDuree& ADuree)
{
  Intf<IResultat> erreur = AFormateur.TryChaineEnDuree(ATexte, ADuree);
  return erreur ? U8(erreur->GetMessage()) : std::string();
}
} // namespace

TEST(FormateurDuree, HoursAndMinutesAsText)
{
  const auto f = HeuresMinutes();
  struct Cas
  {
    Double Minutes;
    std::string Attendu;
  };
  const Cas cas[] = {{0, "0h00"},     {90, "1h30"},         {90 * 60 + 15, "90h15"},
                     {-45, "- 0h45"}, {-1.0 / 3, "- 0h00"}, {1234 * 60, "1" + U8(Nbsp) + "234h00"}};
  for (const Cas& c : cas)
    EXPECT_EQ(U8(f.DureeEnChaine(TypeDuree(c.Minutes * Minute))), c.Attendu) << c.Minutes;
  EXPECT_EQ(U8(f.DureeEnChaine(TypeDuree(std::numeric_limits<Double>::quiet_NaN()))), "");
  EXPECT_EQ(U8(f.DureeEnChaine(TypeDuree(std::numeric_limits<Double>::infinity()))), "");
}

TEST(FormateurDuree, HoursAndMinutesReadBack)
{
  const auto f = HeuresMinutes();
  struct Cas
  {
    String Texte;
    Double Minutes;
  };
  const Cas acceptes[] = {{u"1h30", 90}, {u"1 h 30", 90}, {u"(1h30)", 90}, {u"-1h30", -90},
                          {u"h30", 30},  {u"45", 45},     {u"1H30", 90},   {u"1" + Nbsp + u"234h05", 1234 * 60 + 5}};
  for (const Cas& c : acceptes)
  {
    TypeDuree d;
    EXPECT_EQ(Lire(f, c.Texte, d), "") << U8(c.Texte);
    EXPECT_DOUBLE_EQ(d.FValeur, c.Minutes * Minute) << U8(c.Texte);
  }
  struct Refus
  {
    String Texte;
    std::string Message;
  };
  const std::string generique = "Impossible de convertir en durée la chaîne \"";
  const Refus refuses[] = {
    {u"", generique + "\"."},
    {u"  ", generique + "  \"."},
    {u"90", generique + "90\". Nombre de minutes incorrect \"90\"."},
    {u"1hh30", generique + "1hh30\". Séparateur horaire inconnu \"hh\" au lieu de \"h\"."},
    {u"1h30h", generique + "1h30h\"."},
    {u"30 1h", generique + "30 1h\"."},
    {u"1:30", generique + "1:30\"."},
    {u"(1h30) x", generique + "(1h30) x\". Caractère inattendu \")\" après \"(1h30\"."},
    {u"1h3" + Nbsp + u"0",
     generique + "1h3" + U8(Nbsp) + "0\". Caractère inattendu \"" + U8(Nbsp) + "\" après \"1h3\"."},
  };
  for (const Refus& r : refuses)
  {
    TypeDuree d(1.0);
    EXPECT_EQ(Lire(f, r.Texte, d), r.Message);
    EXPECT_TRUE(d.EstNAN());
  }
}

TEST(FormateurDuree, HoursMinutesAndSeconds)
{
  const TFormateurDureeEnHeuresEtMinutesEtSecondes f(u"h", u"mn", u"s", Nbsp);
  EXPECT_EQ(U8(f.DureeEnChaine(TypeDuree((3600 + 5 * 60 + 30) / 86400.0))), "1h 05mn 30s");
  TypeDuree d;
  EXPECT_EQ(Lire(f, u"45", d), "");
  EXPECT_DOUBLE_EQ(d.FValeur, 45 / 86400.0);
  EXPECT_EQ(Lire(f, u"1h 05mn 30s", d), "");
  EXPECT_DOUBLE_EQ(d.FValeur, 3930 / 86400.0);
  EXPECT_EQ(Lire(f, u"1hs", d), "Impossible de convertir en durée la chaîne \"1hs\". Unité inconnue \"hs\", les unités "
                                "connues sont \"h\", \"mn\" et \"s\".");
  EXPECT_EQ(Lire(f, u"61s", d),
            "Impossible de convertir en durée la chaîne \"61s\". Nombre de secondes incorrect \"61\".");
}

TEST(FormateurDuree, DecimalHoursAndHundredthsRoundTrip)
{
  const TFormateurDureeEnNombreDecimalDHeures decimal;
  const TFormateurDureeEnHeuresEtCentiemes centiemes;
  const TFormateurDureeEnHeuresEtCentiemesMinimise minimise;
  EXPECT_EQ(U8(decimal.DureeEnChaine(TypeDuree(90 * Minute))), "1,50");
  struct Cas
  {
    Double Minutes;
    const char* Centiemes;
    const char* Minimise;
  };
  const Cas cas[] = {{1, "0,02", "0,02"},  {2, "0,03", "0,03"},    {3, "0,05", "0,05"}, {20, "0,33", "0,33"},
                     {40, "0,67", "0,67"}, {61, "1,02", "1,02"},   {90, "1,50", "1,5"}, {120, "2,00", "2"},
                     {50, "0,83", "0,83"}, {-80, "-1,33", "-1,33"}};
  for (const Cas& c : cas)
  {
    const TypeDuree duree(c.Minutes * Minute);
    EXPECT_EQ(U8(centiemes.DureeEnChaine(duree)), c.Centiemes) << c.Minutes;
    EXPECT_EQ(U8(minimise.DureeEnChaine(duree)), c.Minimise) << c.Minutes;
    // Both written forms read back as the same whole minutes.
    for (const TCustomFormateurDuree* f : std::initializer_list<const TCustomFormateurDuree*>{&centiemes, &minimise})
    {
      TypeDuree relue;
      EXPECT_EQ(Lire(*f, f->DureeEnChaine(duree), relue), "");
      EXPECT_NEAR(relue.FValeur / Minute, c.Minutes, 1e-6) << c.Minutes;
    }
  }
  TypeDuree d;
  EXPECT_NE(Lire(decimal, u"1,5x", d), "");
  EXPECT_EQ(Lire(decimal, u" -1,5e0 ", d), "");
  EXPECT_DOUBLE_EQ(d.FValeur, -1.5 / 24);
}

TEST(FormateurDuree, DebuggingFormReadsBackItsValue)
{
  const TFormateurDureeDebogage f;
  for (Double valeur :
       {1.5, -0.25, 0.0, 1e-3, std::numeric_limits<Double>::infinity(), -std::numeric_limits<Double>::infinity()})
  {
    TypeDuree d;
    EXPECT_EQ(Lire(f, f.DureeEnChaine(TypeDuree(valeur)), d), "") << valeur;
    EXPECT_DOUBLE_EQ(d.FValeur, valeur);
  }
  TypeDuree d;
  EXPECT_EQ(Lire(f, u"NAN", d), "");
  EXPECT_TRUE(d.EstNAN());
  EXPECT_NE(Lire(f, u"une", d), "");
}

TEST(FormateurDuree, ChaineEnDureeRaisesWithTheMessageAndDefaultsStaySilent)
{
  const auto f = HeuresMinutes();
  EXPECT_DOUBLE_EQ(f.ChaineEnDuree(u"2h00").FValeur, 2.0 / 24);
  try
  {
    f.ChaineEnDuree(u"90");
    ADD_FAILURE() << "no exception";
  }
  catch (const Exception& e)
  {
    EXPECT_EQ(U8(e.Message()),
              "Impossible de convertir en durée la chaîne \"90\". Nombre de minutes incorrect \"90\".");
  }
  EXPECT_DOUBLE_EQ(f.ChaineEnDureeDef(u"x", TypeDuree(3.0)).FValeur, 3.0);
}
