#include "foundation/time/ListeIntervallesDates.h"

#include "foundation/containers/Conteneurs_test.h"

#include <gtest/gtest.h>

#include <ostream>

// Intervals print as [debut..fin] in failure messages.
static void PrintTo(const TypeIntervalDateTime& i, std::ostream* os)
{
  *os << '[' << i.DateDebut << ".." << i.DateFin << ']';
}

namespace {
using TIntervalles = TIntervalDatetimeDynArray;

TypeIntervalDateTime I(TDateTime debut, TDateTime fin)
{
  return IntervalDateTime(debut, fin);
}
} // namespace

TEST(ListeIntervallesDates, NormalisationSortsAndMergesWholeDays)
{
  struct Cas
  {
    const char* Nom;
    TIntervalles Intervalles;
    TIntervalles Attendu;
  };
  const Cas cas[] = {
    {"no interval", {}, {}},
    {"one interval", {I(10, 12)}, {I(10, 12)}},
    {"sorted by start", {I(10, 12), I(1, 3)}, {I(1, 3), I(10, 12)}},
    {"touching on the next day", {I(10, 12), I(1, 3), I(4, 5)}, {I(1, 5), I(10, 12)}},
    {"one free day between", {I(1, 3), I(5, 6)}, {I(1, 3), I(5, 6)}},
    {"overlapping", {I(3, 8), I(1, 5)}, {I(1, 8)}},
    {"contained", {I(1, 10), I(3, 4)}, {I(1, 10)}},
    {"same start, the later end wins", {I(1, 3), I(1, 7)}, {I(1, 7)}},
    {"duplicates", {I(2, 4), I(2, 4)}, {I(2, 4)}},
    {"single days", {I(3, 3), I(1, 1), I(5, 5), I(2, 2)}, {I(1, 3), I(5, 5)}},
    {"a chain merged through", {I(7, 8), I(1, 2), I(5, 6), I(3, 4)}, {I(1, 8)}},
    {"an empty interval inside another", {I(1, 5), I(4, 2)}, {I(1, 5)}},
    {"an empty interval just after another", {I(1, 5), I(6, 2), I(8, 9)}, {I(1, 5), I(8, 9)}},
    {"next day reached at a time of day", {I(1, 3.5), I(4.25, 6)}, {I(1, 6)}},
    {"next day not reached", {I(1, 3), I(4.5, 6)}, {I(1, 3), I(4.5, 6)}},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(NormaliserIntervalles(c.Intervalles), c.Attendu);
  }
}

TEST(ListeIntervallesDates, IntersectionAndDifferenceOverATableOfCases)
{
  struct Cas
  {
    const char* Nom;
    TIntervalles A, B;
    TIntervalles Intersection, Difference;
  };
  const Cas cas[] = {
    {"overlap", {I(1, 10)}, {I(5, 20)}, {I(5, 10)}, {I(1, 4)}},
    {"apart", {I(1, 3)}, {I(5, 9)}, {}, {I(1, 3)}},
    {"one day at each end", {I(1, 5), I(8, 9)}, {I(5, 8)}, {I(5, 5), I(8, 8)}, {I(1, 4), I(9, 9)}},
    {"holes", {I(1, 20)}, {I(5, 7), I(10, 12)}, {I(5, 7), I(10, 12)}, {I(1, 4), I(8, 9), I(13, 20)}},
    {"all covered", {I(1, 20)}, {I(0, 30)}, {I(1, 20)}, {}},
    {"B empty", {I(10, 12), I(1, 3)}, {}, {}, {I(10, 12), I(1, 3)}}, // A as given, not normalised
    {"A empty", {}, {I(1, 5)}, {}, {}},
    {"B ends on A's first day", {I(5, 10)}, {I(1, 5)}, {I(5, 5)}, {I(6, 10)}},
    {"B is A's first day", {I(5, 10)}, {I(5, 5)}, {I(5, 5)}, {I(6, 10)}},
    {"B starts on A's last day", {I(5, 10)}, {I(10, 12)}, {I(10, 10)}, {I(5, 9)}},
    {"B spans two of A", {I(1, 3), I(6, 10)}, {I(2, 8)}, {I(2, 3), I(6, 8)}, {I(1, 1), I(9, 10)}},
    {"same ends", {I(1, 5), I(7, 9)}, {I(1, 5), I(8, 9)}, {I(1, 5), I(8, 9)}, {I(7, 7)}},
    {"B around A", {I(5, 6)}, {I(1, 2), I(8, 9)}, {}, {I(5, 6)}},
    {"unsorted, overlapping inputs",
     {I(4, 8), I(1, 5)},
     {I(6, 7), I(3, 3)},
     {I(3, 3), I(6, 7)},
     {I(1, 2), I(4, 5), I(8, 8)}},
    {"times of day in B", {I(1, 10)}, {I(4.5, 6.25)}, {I(4.5, 6.25)}, {I(1, 3), I(7, 10)}},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(IntersectionIntervalles(c.A, c.B), c.Intersection);
    EXPECT_EQ(IntersectionIntervalles(c.B, c.A), c.Intersection);
    EXPECT_EQ(DifferenceIntervalles(c.A, c.B), c.Difference);
  }
}

TEST(ListeIntervallesDates, SearchesMatchBothDatesAndSortingTheStartAlone)
{
  TypeListeIntervalDatetime l;
  l.Assign({I(10, 12), I(1, 3), I(10, 11), I(1, 3)});
  EXPECT_EQ(l.IndexOf(I(10, 11)), 2);
  EXPECT_EQ(l.IndexOf(I(10, 13)), -5);
  EXPECT_EQ(l.LastIndexOf(I(1, 3)), 3);
  EXPECT_FALSE(l.Contains(I(1, 4)));
  EXPECT_TRUE(l.IsEqual({I(10, 12), I(1, 3), I(10, 11), I(1, 3)}));

  l.SortInPlace();
  ASSERT_EQ(l.Count(), 4);
  for (Integer i = 1; i < l.Count(); ++i)
    EXPECT_LE(l.GetVal(i - 1).DateDebut, l.GetVal(i).DateDebut);
  // The order among equal starts is not fixed: a comparison decides it.
  l.SortInPlace([](const TypeIntervalDateTime& x, const TypeIntervalDateTime& y) {
    return x.DateDebut != y.DateDebut ? (x.DateDebut < y.DateDebut ? -1 : 1)
                                      : (x.DateFin < y.DateFin ? -1 : (x.DateFin > y.DateFin ? 1 : 0));
  });
  EXPECT_TRUE(l.IsEqual({I(1, 3), I(1, 3), I(10, 11), I(10, 12)}));

  EXPECT_EQ(l.RemoveAll(I(1, 3)), 2);
  EXPECT_TRUE(l.IsEqual({I(10, 11), I(10, 12)}));
  EXPECT_EQ(l.GetValChecked(-1), I(10, 12));
  AttendreErreurEtendue([&] { l.GetValChecked(2); });
}

TEST(ListeIntervallesDates, AddNoDupFindsAnIntervalAmongThoseOfTheSameStart)
{
  TypeListeIntervalDatetime l;
  l.Assign({I(1, 5), I(1, 3), I(1, 9)});
  l.AddNoDup({I(1, 3), I(1, 9), I(1, 5), I(1, 4), I(0, 2)});
  ASSERT_EQ(l.Count(), 5);
  EXPECT_EQ(l.GetVal(3), I(0, 2)); // ascending by start
  EXPECT_EQ(l.GetVal(4), I(1, 4));
}
