#include "foundation/time/Duree.h"

#include "foundation/runtime/Format.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <cmath>
#include <limits>
#include <string>

namespace {
constexpr Double NaN = std::numeric_limits<Double>::quiet_NaN();
} // namespace

TEST(Duree, ComparisonIsTolerantAndPutsNaNAfter)
{
  struct Cas
  {
    Double A, B;
    Integer Attendu;
  };
  const Cas cas[] = {
    {1.0, 1.0 + 1e-13, 0}, {1.0 + 1e-13, 1.0, 0},   {0.0, 1e-12, 0}, {0.0, 2e-12, -1}, {2.0, 1.0, 1},
    {-1.0, 1.0, -1},       {HUGE_VAL, HUGE_VAL, 0}, {NaN, 1.0, 1},   {1.0, NaN, 1},    {NaN, NaN, 1},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(testing::Message() << c.A << " / " << c.B);
    EXPECT_EQ(TypeDuree(c.A).ComparerAvec(TypeDuree(c.B)), c.Attendu);
    EXPECT_EQ(TypeDuree(c.A).ComparerAvec(c.B), c.Attendu);
  }
  EXPECT_TRUE(TypeDuree(NaN).EstNAN());
  EXPECT_FALSE(TypeDuree(HUGE_VAL).EstNAN());
  EXPECT_TRUE(TypeDuree(-HUGE_VAL).EstInfinie());
  EXPECT_EQ(static_cast<Double>(TypeDuree(0.25)), 0.25);
  EXPECT_EQ(TypeDuree().FValeur, 0.0);
}

TEST(Duree, DebuggingTextSplitsIntoUnitsWithAFullStop)
{
  struct Cas
  {
    Double Valeur;
    const char* Attendu;
  };
  const Cas cas[] = {
    {NaN, "NAN"},
    {HUGE_VAL, "+ infini"},
    {-HUGE_VAL, "- infini"},
    {0.0, "0"},
    {1e-13, "0"},
    {1.5, "1.5 soit 1 jour 12 heures"},
    {2.0, "2 soit 2 jours"},
    {0.75, "0.75 soit 18 heures"},
    {1.0 / 16, "0.0625 soit 1 heure 30 minutes"},
    {-1.5, "-1.5 soit-  1 jour 12 heures"},
    {0.5 / 86400000, "5.78703703703704E-9 soit"},
  };
  // The French decimal comma of the user's settings does not reach the text.
  ASSERT_EQ(FormatSettings.DecimalSeparator, u',');
  Possede<TFormateurDureePourDebogage> formateur = CreerPossede<TFormateurDureePourDebogage>();
  for (const Cas& c : cas)
    EXPECT_EQ(U8(formateur->DureeEnChaine(TypeDuree(c.Valeur))), c.Attendu) << c.Valeur;
}

TEST(Duree, OperatorsAreTolerantAndDivisionByZeroSaturates)
{
  const TypeDuree a(1.0), b(1.0 + 1e-13);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  EXPECT_TRUE(a <= b && a >= b);
  EXPECT_FALSE(a < b || b < a);
  EXPECT_EQ(ComparerDurees(a, b), 0);
  Integer comparaison = 5;
  EXPECT_FALSE(DureesDifferentes(a, b, comparaison));
  EXPECT_EQ(comparaison, 0);
  EXPECT_TRUE(DureesDifferentes(TypeDuree(1), TypeDuree(2), comparaison));
  EXPECT_EQ(comparaison, -1);
  EXPECT_TRUE(TypeDuree(0.5) < 1.0 && 1.0 > TypeDuree(0.5) && TypeDuree(2) == 2.0);

  EXPECT_EQ(Div(TypeDuree(1), TypeDuree(0)), 2147483647);
  EXPECT_EQ(Div(TypeDuree(1), TypeDuree(1.0 / 3)), 3); // the tolerant integer part
  EXPECT_DOUBLE_EQ(TypeDuree(3) / TypeDuree(2), 1.5);
  EXPECT_DOUBLE_EQ((2.0 / TypeDuree(4)).FValeur, 0.5);
  EXPECT_DOUBLE_EQ((TypeDuree(1) + TypeDuree(0.5) - TypeDuree(0.25)).FValeur, 1.25);
  EXPECT_DOUBLE_EQ((-TypeDuree(1) * 2.0).FValeur, -2.0);
  TypeDuree d(1);
  Inc(d, TypeDuree(1));
  Dec(d, TypeDuree(0.5));
  EXPECT_DOUBLE_EQ(d.FValeur, 1.5);
  EXPECT_DOUBLE_EQ(45000.0 + TypeDuree(0.5), 45000.5);
}

TEST(Duree, UnitsAndHundredthsOfAnHour)
{
  EXPECT_EQ(DureeEnEntier(TypeDuree(90.4 / 1440), 1440), 90);
  EXPECT_EQ(DureeEnEntier(TypeDuree(90.5 / 1440), 1440), 91);
  EXPECT_DOUBLE_EQ(EntierEnDuree(1440, 90).FValeur, 90.0 / 1440);
  EXPECT_DOUBLE_EQ(DureeEnUnites(UnitesEnDuree(2400, 150), 2400), 150);
  // In hours: 1 min 0.02, 20 min 0.33, 40 min 0.67, 80 min 1.33.
  struct Cas
  {
    Integer Minutes;
    Integer Centiemes;
  };
  const Cas cas[] = {{1, 2},   {2, 3},   {3, 5},   {5, 8},    {10, 17},   {20, 33},
                     {40, 67}, {50, 83}, {55, 92}, {80, 133}, {-20, -33}, {0, 0}};
  for (const Cas& c : cas)
  {
    EXPECT_EQ(DureeEnCentiemes(TypeDuree(c.Minutes / 1440.0)), c.Centiemes) << c.Minutes;
    EXPECT_DOUBLE_EQ(CentiemesEnDuree(c.Centiemes).FValeur * 1440, c.Minutes) << c.Minutes;
  }
  EXPECT_TRUE(MinutesEnCentiemesDHeure(TypeDuree(NaN)).EstNAN());
  EXPECT_TRUE(CentiemesDHeureEnMinutes(TypeDuree(NaN)).EstNAN());
  EXPECT_EQ(MinutesEnCentiemesDHeure(TypeDuree(400000.0)).FValeur, 400000.0);
  EXPECT_EQ(CentiemesDHeureEnMinutes(TypeDuree(300000.0)).FValeur, 300000.0);
}

TEST(Duree, TheTypeInformationLeadsToTheComparisonOfDurations)
{
  const TComparateur_ comparer = GetComparateurType(InfoTypeDe<TypeDuree>(), sizeof(TypeDuree));
  ASSERT_EQ(comparer, &TComparerDuree::ComparerDurees);
  const TypeDuree a(1.0), b(1.0 + 1e-13), c(2.0);
  EXPECT_EQ(comparer(&a, &b), 0);
  EXPECT_EQ(comparer(&a, &c), -1);
  EXPECT_EQ(comparer(&c, &a), 1);
}
