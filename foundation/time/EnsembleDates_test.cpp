#include "foundation/time/EnsembleDates.h"

#include "foundation/containers/Conteneurs_test.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using TDates = TypeEnsembleDateTime::TDynArray;

TypeEnsembleDateTime Dates(std::initializer_list<TDateTime> valeurs)
{
  TypeEnsembleDateTime e;
  e.Assign(valeurs);
  return e;
}
} // namespace

TEST(EnsembleDates, TheTimeOfDayMakesDistinctElements)
{
  TypeEnsembleDateTime e;
  EXPECT_TRUE(e.Add(41000.5));
  EXPECT_TRUE(e.Add(41000.0));
  EXPECT_FALSE(e.Add(41000.0));
  EXPECT_EQ(e.Items(), (TDates{41000.0, 41000.5}));

  // No tolerance: a date one bit apart is another element.
  const TDateTime voisine = std::nextafter(41000.0, 41001.0);
  EXPECT_FALSE(e.Contains(voisine));
  EXPECT_TRUE(e.Add(voisine));
  EXPECT_EQ(e.Items(), (TDates{41000.0, voisine, 41000.5}));
  EXPECT_TRUE(e.Remove(voisine));
  EXPECT_FALSE(e.Remove(voisine));

  // Dates before the origin are negative and come first.
  EXPECT_TRUE(e.Add(-1.25));
  EXPECT_EQ(e.GetValChecked(0), -1.25);
  EXPECT_EQ(e.GetValChecked(-1), 41000.5);
  AttendreErreurEtendue([&] { e.GetValChecked(3); });
  AttendreErreurEtendue([&] { e.GetValChecked(-4); });
}

TEST(EnsembleDates, AnArrayBecomesASortedSetWithoutDuplicates)
{
  TypeEnsembleDateTime e = Dates({41002, 41000.75, 41002, 41000.25, 41001});
  EXPECT_EQ(e.Items(), (TDates{41000.25, 41000.75, 41001, 41002}));
  e.AddNotSorted({41001, 40999});
  EXPECT_EQ(e.Items(), (TDates{40999, 41000.25, 41000.75, 41001, 41002}));

  // The dates of one day, through a filter.
  const TDates jour41000 = e.GetItems([](TDateTime d) { return std::trunc(d) == 41000; });
  EXPECT_EQ(jour41000, (TDates{41000.25, 41000.75}));
}

TEST(EnsembleDates, SetOperatorsCompareExactly)
{
  const TypeEnsembleDateTime a = Dates({41000, 41000.5, 41001});
  const TypeEnsembleDateTime b = Dates({41000.5, 41001, 41002});
  EXPECT_EQ((a + b).Items(), (TDates{41000, 41000.5, 41001, 41002}));
  EXPECT_EQ((a - b).Items(), (TDates{41000}));
  EXPECT_EQ((a * b).Items(), (TDates{41000.5, 41001}));
  EXPECT_EQ((a ^ b).Items(), (TDates{41000, 41002}));
  EXPECT_TRUE(a.Intersects(b));
  EXPECT_FALSE(a.Intersects({41000.25, 41003}));
  EXPECT_TRUE(Dates({41000.5}) < a);
  EXPECT_FALSE(Dates({41000.5 + 1e-9}) <= a);
  EXPECT_TRUE(a == Dates({41001, 41000, 41000.5}));
  EXPECT_TRUE(a != b);
}

TEST(EnsembleDates, CompareTotalCountsFirstThenTheFirstDifferentDate)
{
  EXPECT_EQ(TypeEnsembleDateTime::CompareTotal(Dates({41000}), Dates({41001})), -1);
  EXPECT_EQ(TypeEnsembleDateTime::CompareTotal(Dates({41001}), Dates({41000})), 1);
  EXPECT_EQ(TypeEnsembleDateTime::CompareTotal(Dates({41000, 41005}), Dates({41000, 41000.5})), 1);
  EXPECT_EQ(TypeEnsembleDateTime::CompareTotal(Dates({50000}), Dates({1, 2, 3})), -2);
  EXPECT_EQ(TypeEnsembleDateTime::CompareTotal(Dates({1, 2}), Dates({1, 2})), 0);
  EXPECT_EQ(TypeEnsembleDateTime::CompareTotal(Dates({}), Dates({})), 0);
}
