#include "foundation/time/IntervalDateTime.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(IntervalDateTime, EqualityTakesBothDatesAndOrderTheStartAlone)
{
  const TypeIntervalDateTime a = IntervalDateTime(10, 12);
  EXPECT_EQ(a.DateDebut, 10);
  EXPECT_EQ(a.DateFin, 12);
  EXPECT_TRUE(a == IntervalDateTime(10, 12));
  EXPECT_TRUE(a != IntervalDateTime(10, 13));
  EXPECT_TRUE(a != IntervalDateTime(std::nextafter(10.0, 11.0), 12)); // no tolerance
  EXPECT_TRUE(a < IntervalDateTime(11, 11));
  EXPECT_FALSE(a < IntervalDateTime(10, 20));
  EXPECT_FALSE(IntervalDateTime(10, 20) < a);

  TypeIntervalDateTime b = a;
  b.Vider();
  EXPECT_EQ(b, IntervalDateTime(0, 0));
}

TEST(IntervalDateTime, BoundsAreIncluded)
{
  EXPECT_TRUE(DateDansIntervalle(10, 10, 12));
  EXPECT_TRUE(DateDansIntervalle(12, 10, 12));
  EXPECT_TRUE(DateDansIntervalle(11.5, 10, 12));
  EXPECT_FALSE(DateDansIntervalle(12.001, 10, 12));
  EXPECT_FALSE(DateDansIntervalle(9.999, 10, 12));

  const TIntervalDatetimeDynArray liste{IntervalDateTime(1, 3), IntervalDateTime(10, 12)};
  EXPECT_TRUE(IntervallesSeChevauchent(liste, IntervalDateTime(12, 15))); // one shared instant
  EXPECT_TRUE(IntervallesSeChevauchent(liste, IntervalDateTime(0, 1)));
  EXPECT_TRUE(IntervallesSeChevauchent(liste, IntervalDateTime(0, 20)));
  EXPECT_FALSE(IntervallesSeChevauchent(liste, IntervalDateTime(3.5, 9.5)));
  EXPECT_FALSE(IntervallesSeChevauchent({}, IntervalDateTime(0, 20)));
}

TEST(IntervalDateTime, ListsAreEqualPositionByPosition)
{
  const TIntervalDatetimeDynArray a{IntervalDateTime(1, 3), IntervalDateTime(10, 12)};
  EXPECT_TRUE(ListesIntervallesEgales(a, a));
  EXPECT_TRUE(ListesIntervallesEgales({}, {}));
  EXPECT_FALSE(ListesIntervallesEgales(a, {IntervalDateTime(10, 12), IntervalDateTime(1, 3)}));
  EXPECT_FALSE(ListesIntervallesEgales(a, {IntervalDateTime(1, 3)}));
  EXPECT_FALSE(ListesIntervallesEgales(a, {IntervalDateTime(1, 3), IntervalDateTime(10, 11)}));
}
