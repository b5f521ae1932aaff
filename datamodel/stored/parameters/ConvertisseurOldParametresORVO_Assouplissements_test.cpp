#include "datamodel/stored/parameters/ConvertisseurOldParametresORVO_Assouplissements.h"

#include "datamodel/stored/parameters/BaseParametresEssai_test.h"

#include <gtest/gtest.h>

TEST(OldParametresAssouplissements, V15RoundTripsAndV14SkipsEmptyEntries)
{
  TypeTableauAssouplissements reglages{};
  for (Integer i = 0; i < NombreGenresAssouplissement; ++i)
    reglages[static_cast<std::size_t>(i)] = {i % 2 == 0, static_cast<Byte>(i), static_cast<ShortInt>(-i), 7};
  TFluxParametresEssai flux;
  TOldParametresAssouplissements::EcrireV15(flux.Formatter, 33, reglages);
  EXPECT_EQ(flux.Flux.GetSize(), TOldParametresAssouplissements::cTailleV15);
  flux.Flux.SetPosition(0);
  Integer maximum = 0;
  TypeTableauAssouplissements relus{};
  TOldParametresAssouplissements::LireV15(flux.Formatter, maximum, relus);
  EXPECT_EQ(maximum, 33);
  EXPECT_EQ(relus, reglages);

  // V14: entry 0 empty (code 0), entry 1 code 13 variant 1 (position 0),
  // entry 2 code 48 read as 47 (unknown: position 0 again, overwriting).
  std::vector<Byte> v14(TOldParametresAssouplissements::cTailleV14);
  v14[16 + 7] = 1;
  v14[16 + 8] = 13;
  v14[16 + 9] = 1;
  v14[16 + 10] = 5;
  v14[32 + 8] = 54 | 0x80;
  v14[32 + 7] = 2;
  v14[32 + 9] = 1;
  v14[192] = 9;
  TFluxParametresEssai ancien(v14);
  TypeTableauAssouplissements lus{};
  TOldParametresAssouplissements::LireV14(ancien.Formatter, maximum, lus);
  EXPECT_EQ(maximum, 9);
  EXPECT_TRUE(lus[0].Actif);
  EXPECT_EQ(lus[0].NbViolations, 5);
  EXPECT_TRUE(lus[10].Actif) << "only the low 7 bits of the code count";
  EXPECT_EQ(TOldParametresAssouplissements::Position(13, 1), 0);
  EXPECT_EQ(TOldParametresAssouplissements::Position(48, 0), 0);
}
