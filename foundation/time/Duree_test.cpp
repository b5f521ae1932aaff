#include "foundation/time/Duree.h"

#include "foundation/runtime/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {
std::string U8(const String& s)
{
  return ChaineVersUtf8(s);
}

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
