#include "foundation/runtime/Version.h"

#include <gtest/gtest.h>

TEST(TypeVersion, ComparesNumberByNumberAPrefixBeingTheOlder)
{
  EXPECT_LT(TypeVersion({1, 2}), TypeVersion({1, 2, 0}));
  EXPECT_GT(TypeVersion({1, 10}), TypeVersion({1, 9})); // numbers, not text
  EXPECT_EQ(TypeVersion::ComparerNumeros({1, 2}, {1, 2, 0}), -1);
  EXPECT_EQ(TypeVersion::ComparerNumeros({2}, {1, 200}), 1);
  EXPECT_EQ(TypeVersion::ComparerNumeros({}, {}), 0);
  // The names are not compared.
  EXPECT_EQ(TypeVersion({22, 0, 1, 11}, u"ORVO"), TypeVersion({22, 0, 1, 11}, u"DALMIRE"));
  EXPECT_EQ(TypeVersion::Comparer(TypeVersion({3}, u"a"), TypeVersion({3}, u"b")), 0);
  EXPECT_NE(TypeVersion({3}), TypeVersion({3, 0}));
  EXPECT_LE(TypeVersion({3}), TypeVersion({3}));
  EXPECT_GE(TypeVersion({4}), TypeVersion({3, 255}));
}

TEST(TypeVersion, TextFromAnIndexAndMajorNumber)
{
  const TypeVersion v({22, 0, 5, 1}, u"ORVO");
  EXPECT_EQ(v.EnChaine(u"."), u"22.0.5.1");
  EXPECT_EQ(v.EnChaine(u" - ", 2), u"5 - 1");
  EXPECT_EQ(v.EnChaine(u".", 4), u"");
  EXPECT_EQ(v.VersionMajeure(), 22);
  EXPECT_EQ(TypeVersion().VersionMajeure(), 0);
  EXPECT_EQ(TypeVersion().EnChaine(), u"");
}

TEST(TypeVersion, CutOrExtendedToACountKeepingTheName)
{
  const TypeVersion v({22, 0, 1, 11}, u"ORVO");
  const TypeVersion deux(v, 2);
  EXPECT_EQ(deux.Numeros, (std::vector<Byte>{22, 0}));
  EXPECT_EQ(deux.NomApplication, u"ORVO");
  EXPECT_EQ(TypeVersion(v, 6).Numeros, (std::vector<Byte>{22, 0, 1, 11, 0, 0}));
  EXPECT_TRUE(TypeVersion(v, 0).Numeros.empty());
}
