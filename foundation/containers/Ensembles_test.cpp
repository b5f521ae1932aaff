#include "foundation/containers/Ensembles.h"

#include "foundation/containers/Conteneurs_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {
TypeEnsembleCardinal Ens(std::initializer_list<Cardinal> valeurs)
{
  TypeEnsembleCardinal e;
  e.Assign(valeurs);
  return e;
}

} // namespace

TEST(Ensembles, AddKeepsOrderAndRefusesDuplicates)
{
  TypeEnsembleCardinal e;
  EXPECT_TRUE(e.Add(5));
  EXPECT_TRUE(e.Add(1));
  EXPECT_TRUE(e.Add(3));
  EXPECT_EQ(e.Items(), (TCardinalDynArray{1, 3, 5}));
  EXPECT_FALSE(e.Add(3));
  EXPECT_FALSE(e.Remove(4));
  EXPECT_EQ(e.Items(), (TCardinalDynArray{1, 3, 5}));
  EXPECT_TRUE(e.Remove(3));
  EXPECT_EQ(e.Items(), (TCardinalDynArray{1, 5}));
  EXPECT_FALSE(e.Contains(3));
  EXPECT_TRUE(e.Contains(5));
  EXPECT_FALSE(TypeEnsembleCardinal().Contains(0));
}

TEST(Ensembles, EachMemberOrdersByItsOwnElementOrder)
{
  TypeEnsembleCardinal c;
  c.Add(4294967295u);
  c.Add(0);
  EXPECT_EQ(c.Items(), (TCardinalDynArray{0, 4294967295u}));

  TypeEnsembleInteger i;
  i.Assign({0, -1, 2147483647, -2147483647 - 1});
  EXPECT_EQ(i.Items(), (TIntegerDynArray{-2147483647 - 1, -1, 0, 2147483647}));

  // Code unit order, with case, a proper prefix first: "B" (0x42) before "a" (0x61).
  TypeEnsembleString s;
  s.Assign({u"ab", u"a", u"B", u"é", u"A", u"a"});
  EXPECT_EQ(s.Items(), (TStringDynArray{u"A", u"B", u"a", u"ab", u"é"}));
  EXPECT_TRUE(s.Contains(u"ab"));
  EXPECT_FALSE(s.Contains(u"AB"));
  EXPECT_EQ(s.GetValChecked(-1), u"é");
}

TEST(Ensembles, SetOperatorsOverATableOfCases)
{
  constexpr Cardinal Max = 4294967295u;
  struct Cas
  {
    const char* nom;
    TypeEnsembleCardinal a, b;
    TCardinalDynArray reunion, difference, intersection, xorA;
    bool egal, inclus, strict;
  };
  const Cas cas[] = {
    {"both empty", Ens({}), Ens({}), {}, {}, {}, {}, true, true, false},
    {"left empty", Ens({}), Ens({5}), {5}, {}, {}, {5}, false, true, true},
    {"right empty", Ens({5}), Ens({}), {5}, {5}, {}, {5}, false, false, false},
    {"disjoint", Ens({1, 3}), Ens({2, 4}), {1, 2, 3, 4}, {1, 3}, {}, {1, 2, 3, 4}, false, false, false},
    {"overlapping", Ens({1, 2}), Ens({2, 3}), {1, 2, 3}, {1}, {2}, {1, 3}, false, false, false},
    {"equal", Ens({1, 2}), Ens({1, 2}), {1, 2}, {}, {1, 2}, {}, true, true, false},
    {"proper subset", Ens({1}), Ens({1, 2}), {1, 2}, {}, {1}, {2}, false, true, true},
    {"sparse subset", Ens({1, 3}), Ens({1, 2, 3, 4}), {1, 2, 3, 4}, {}, {1, 3}, {2, 4}, false, true, true},
    {"superset", Ens({1, 2, 3}), Ens({2}), {1, 2, 3}, {1, 3}, {2}, {1, 3}, false, false, false},
    {"same count, not a subset", Ens({1, 4}), Ens({1, 5}), {1, 4, 5}, {4}, {1}, {4, 5}, false, false, false},
    {"extremes", Ens({0, Max}), Ens({Max}), {0, Max}, {0}, {Max}, {0}, false, false, false},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ((c.a + c.b).Items(), c.reunion);
    EXPECT_EQ((c.a - c.b).Items(), c.difference);
    EXPECT_EQ((c.a * c.b).Items(), c.intersection);
    EXPECT_EQ((c.a ^ c.b).Items(), c.xorA);
    EXPECT_EQ((c.b ^ c.a).Items(), c.xorA);
    EXPECT_TRUE((c.a ^ c.a).Count() == 0);
    EXPECT_EQ(c.a == c.b, c.egal);
    EXPECT_EQ(c.a != c.b, !c.egal);
    EXPECT_EQ(c.a <= c.b, c.inclus);
    EXPECT_EQ(c.a < c.b, c.strict);
    EXPECT_EQ(c.b >= c.a, c.inclus);
    EXPECT_EQ(c.b > c.a, c.strict);
    EXPECT_EQ(c.a.Intersects(c.b), !c.intersection.empty());
    EXPECT_EQ(c.a.Intersects(TTableauOuvert<Cardinal>(c.b.Items())), !c.intersection.empty());
  }
}

// The operators walk both operands or, when one is much larger, search it;
// both ways must agree with the standard algorithms.
TEST(Ensembles, SetOperatorsMatchTheStandardAlgorithmsAtAnySizeRatio)
{
  std::mt19937 alea(42);
  const int tailles[] = {0, 1, 3, 40, 700, 3000};
  for (int n1 : tailles)
    for (int n2 : tailles)
      for (bool voisins : {false, true})
      {
        SCOPED_TRACE(testing::Message() << n1 << " x " << n2 << (voisins ? " neighbours" : ""));
        TCardinalDynArray v1, v2;
        std::uniform_int_distribution<Cardinal> tirage(0, 4000);
        for (int i = 0; i < n2; ++i)
          v2.push_back(tirage(alea));
        // Neighbours: the left values are right values or next to one, so that
        // matches and misses alternate closely.
        for (int i = 0; i < n1; ++i)
          v1.push_back(voisins && n2 > 0 ? v2[alea() % v2.size()] + alea() % 2 : tirage(alea));
        TypeEnsembleCardinal a, b;
        a.Assign(v1);
        b.Assign(v2);
        std::sort(v1.begin(), v1.end());
        v1.erase(std::unique(v1.begin(), v1.end()), v1.end());
        std::sort(v2.begin(), v2.end());
        v2.erase(std::unique(v2.begin(), v2.end()), v2.end());
        ASSERT_EQ(a.Items(), v1);

        TCardinalDynArray attendu;
        std::set_union(v1.begin(), v1.end(), v2.begin(), v2.end(), std::back_inserter(attendu));
        EXPECT_EQ((a + b).Items(), attendu);
        attendu.clear();
        std::set_difference(v1.begin(), v1.end(), v2.begin(), v2.end(), std::back_inserter(attendu));
        EXPECT_EQ((a - b).Items(), attendu);
        attendu.clear();
        std::set_intersection(v1.begin(), v1.end(), v2.begin(), v2.end(), std::back_inserter(attendu));
        EXPECT_EQ((a * b).Items(), attendu);
        EXPECT_EQ(a.Intersects(b), !attendu.empty());
        attendu.clear();
        std::set_symmetric_difference(v1.begin(), v1.end(), v2.begin(), v2.end(), std::back_inserter(attendu));
        EXPECT_EQ((a ^ b).Items(), attendu);
        EXPECT_EQ(a <= b, std::includes(v2.begin(), v2.end(), v1.begin(), v1.end()));
        const TypeEnsembleCardinal partie = b * a;
        EXPECT_TRUE(partie <= b);
        EXPECT_TRUE(partie <= a);
      }
}

TEST(Ensembles, ChangingMembersAnswerHowManyElementsMoved)
{
  TypeEnsembleCardinal e = Ens({1, 2});
  EXPECT_EQ(e.Add(Ens({2, 3, 4})), 2);
  EXPECT_EQ(e.Items(), (TCardinalDynArray{1, 2, 3, 4}));
  EXPECT_EQ(e.Remove(Ens({0, 2, 4})), 2);
  EXPECT_EQ(e.Items(), (TCardinalDynArray{1, 3}));

  // Arrays: unsorted, with duplicates, small and large.
  e.Add({9, 0, 9, 3});
  EXPECT_EQ(e.Items(), (TCardinalDynArray{0, 1, 3, 9}));
  e.AddNotSorted({7, 7, 2});
  EXPECT_EQ(e.Items(), (TCardinalDynArray{0, 1, 2, 3, 7, 9}));
  e.AddNotSorted({20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9});
  EXPECT_EQ(e.Count(), 17);
  e.Remove({20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 100});
  EXPECT_EQ(e.Items(), (TCardinalDynArray{0, 1, 2, 3, 7, 9}));
  e.Intersect({9, 2, 4, 2});
  EXPECT_EQ(e.Items(), (TCardinalDynArray{2, 9}));
  e.Intersect(Ens({9}));
  EXPECT_EQ(e.Items(), (TCardinalDynArray{9}));
  EXPECT_FALSE(e.Intersects({1, 2, 3}));
  EXPECT_TRUE(e.Intersects({1, 9}));
}

TEST(Ensembles, AssignSortsRemovesDuplicatesAndIsEqualNeedsTheSameOrder)
{
  TypeEnsembleCardinal e;
  e.Assign({7, 2, 7});
  EXPECT_EQ(e.Items(), (TCardinalDynArray{2, 7}));
  EXPECT_TRUE(e.IsEqual({2, 7}));
  EXPECT_FALSE(e.IsEqual({7, 2}));
  EXPECT_FALSE(e.IsEqual({2}));
  EXPECT_EQ(e.Capacity(), 3);
  e.Assign({});
  EXPECT_EQ(e.Count(), 0);
  EXPECT_EQ(e.Capacity(), 0);
}

TEST(Ensembles, CompareTotalOrdersByCountThenByFirstDifference)
{
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({1, 2, 3}), Ens({9})), 2);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({9}), Ens({1, 2, 3})), -2);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({1, 3}), Ens({1, 2})), 1);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({1, 2}), Ens({1, 3})), -1);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({1, 2}), Ens({1, 2})), 0);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({}), Ens({})), 0);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({0}), Ens({4294967295u})), -1);
}

TEST(Ensembles, CheckedReadCountsNegativePositionsFromTheEnd)
{
  const TypeEnsembleCardinal e = Ens({10, 20, 30});
  EXPECT_EQ(e.GetValChecked(0), 10u);
  EXPECT_EQ(e.GetValChecked(-1), 30u);
  EXPECT_EQ(e[-3], 10u);
  AttendreErreurEtendue([&] { e.GetValChecked(3); });
  AttendreErreurEtendue([&] { e.GetValChecked(-4); });
  AttendreErreurEtendue([] { TypeEnsembleCardinal().GetValChecked(0); });
  AttendreErreurEtendue([] { TypeEnsembleCardinal().GetValChecked(-1); });
  EXPECT_EQ(e.Items(), (TCardinalDynArray{10, 20, 30}));
}

TEST(Ensembles, RangesTakeAnAfterEndBoundOfZeroAsTheCount)
{
  const TypeEnsembleCardinal e = Ens({1, 2, 3, 4, 5});
  EXPECT_EQ(e.GetItems(), (TCardinalDynArray{1, 2, 3, 4, 5}));
  EXPECT_EQ(e.GetItems(0, 0), (TCardinalDynArray{1, 2, 3, 4, 5}));
  EXPECT_EQ(e.GetItems(-2, 0), (TCardinalDynArray{4, 5}));
  EXPECT_EQ(e.GetItems(1, -1), (TCardinalDynArray{2, 3, 4}));
  EXPECT_TRUE(e.GetItems(3, 3).empty());
  EXPECT_TRUE(e.GetItems(4, 2).empty());

  const auto pairs = [](const Cardinal& x) { return x % 2 == 0; };
  const TCardinalDynArray choisis = e.GetItems(pairs);
  EXPECT_EQ(choisis, (TCardinalDynArray{2, 4}));
  EXPECT_EQ(choisis.capacity(), 2u);
  EXPECT_EQ(e.GetItems(2, 0, pairs), (TCardinalDynArray{4}));
  EXPECT_TRUE(e.GetItems([](const Cardinal&) { return false; }).empty());
  EXPECT_EQ(e.Extract([](const Cardinal&) { return false; }).Count(), 0);
  const TypeEnsembleCardinal extrait = e.Extract(1, 0, pairs);
  EXPECT_EQ(extrait.Items(), (TCardinalDynArray{2, 4}));
  EXPECT_TRUE(extrait.Contains(4));

  AttendreErreurEtendue([&] { e.GetItems(0, 6); });
  AttendreErreurEtendue([&] { e.GetItems(-6, 0); });
}

TEST(Ensembles, DeleteByPositionAndByRange)
{
  TypeEnsembleCardinal e = Ens({1, 2, 3, 4, 5});
  e.Delete(2, 1);
  EXPECT_EQ(e.Count(), 5);
  EXPECT_EQ(e.Delete(-1), 5u);
  EXPECT_EQ(e.Delete(0), 1u);
  EXPECT_EQ(e.Items(), (TCardinalDynArray{2, 3, 4}));
  e.Delete(-2, 0);
  EXPECT_EQ(e.Items(), (TCardinalDynArray{2}));
  AttendreErreurEtendue([&] { e.Delete(1); });
  AttendreErreurEtendue([&] { e.Delete(0, 2); });
  EXPECT_EQ(e.Items(), (TCardinalDynArray{2}));

  TypeEnsembleCardinal vide;
  vide.Delete(0, 0);
  vide.Delete(2, 1);
  EXPECT_EQ(vide.Count(), 0);

  // Removed strings are released and their slots cleared: only the buffer
  // handed out shows slots, and it is cut to the count.
  TypeEnsembleString s;
  s.Assign({u"a", u"b", u"c"});
  EXPECT_EQ(s.Delete(1), u"b");
  const TTableauPartage<String> tampon = s._ItemsByRef();
  EXPECT_EQ(TStringDynArray(tampon.begin(), tampon.end()), (TStringDynArray{u"a", u"c"}));
}

TEST(Ensembles, DichotomyAnswersThePlaceToInsert)
{
  const TypeEnsembleCardinal e = Ens({10, 20, 30});
  Integer pos = -1;
  EXPECT_TRUE(e.FindPos(20, pos));
  EXPECT_EQ(pos, 1);
  EXPECT_FALSE(e.FindPos(25, pos));
  EXPECT_EQ(pos, 2);
  EXPECT_FALSE(e.FindPos(40, pos));
  EXPECT_EQ(pos, 3);
  EXPECT_FALSE(e.FindPos(5, pos));
  EXPECT_EQ(pos, 0);
  EXPECT_FALSE(e.Dichotomy(10, pos, 1));
  EXPECT_EQ(pos, 1);
  EXPECT_FALSE(e.Dichotomy(30, pos, 7));
  EXPECT_EQ(pos, 7);
  EXPECT_FALSE(TypeEnsembleCardinal().FindPos(1, pos));
  EXPECT_EQ(pos, 0);
}

TEST(Ensembles, ACopyAnIteratorOrAnArrayNeverSeesALaterWrite)
{
  TypeEnsembleCardinal a = Ens({1, 2, 3});
  const TypeEnsembleCardinal b = a;
  TypeEnsembleCardinal::TIterateurFwd avant = a.GetEnumerator();
  TypeEnsembleCardinal::TIterateurRev arriere = a.Rev();
  const TCardinalDynArray tableau = a.Items();

  a.Add(9);
  a.Remove(1);
  EXPECT_EQ(a.Items(), (TCardinalDynArray{2, 3, 9}));
  EXPECT_FALSE(b.Contains(9));
  EXPECT_EQ(b.Items(), (TCardinalDynArray{1, 2, 3}));
  EXPECT_EQ(tableau, (TCardinalDynArray{1, 2, 3}));

  TCardinalDynArray vus;
  while (avant.MoveNext())
    vus.push_back(avant.GetCurrent());
  EXPECT_EQ(vus, (TCardinalDynArray{1, 2, 3}));
  vus.clear();
  while (arriere.MoveNext())
    vus.push_back(arriere.GetCurrent());
  EXPECT_EQ(vus, (TCardinalDynArray{3, 2, 1}));

  // The other way round: changing the copy leaves the original.
  TypeEnsembleCardinal c = b;
  c.Delete(0, 0);
  c.Add(7);
  EXPECT_EQ(b.Items(), (TCardinalDynArray{1, 2, 3}));
  const TypeEnsembleCardinal d = std::move(c);
  EXPECT_EQ(d.Items(), (TCardinalDynArray{7}));
  EXPECT_EQ(c.Count(), 0); // a moved-from set is empty
  EXPECT_FALSE(c.Contains(7));

  // A set changed while a range-for walks it: the walk sees the old contents.
  TypeEnsembleString s;
  s.Assign({u"x", u"y"});
  TStringDynArray parcourus;
  for (const String& x : s)
  {
    s.Add(x + u"!");
    s.Remove(u"y");
    parcourus.push_back(x);
  }
  EXPECT_EQ(parcourus, (TStringDynArray{u"x", u"y"}));
  EXPECT_EQ(s.Items(), (TStringDynArray{u"x", u"x!", u"y!"}));
}

TEST(Ensembles, IterationInBothDirections)
{
  const TypeEnsembleInteger e = [] {
    TypeEnsembleInteger r;
    r.Assign({3, -1, 2});
    return r;
  }();
  TIntegerDynArray vus;
  for (Integer x : e)
    vus.push_back(x);
  EXPECT_EQ(vus, (TIntegerDynArray{-1, 2, 3}));
  vus.clear();
  for (Integer x : e.Rev())
    vus.push_back(x);
  EXPECT_EQ(vus, (TIntegerDynArray{3, 2, -1}));
  vus.clear();
  for (Integer x : e.Rev().GetEnumerator())
    vus.push_back(x);
  EXPECT_EQ(vus, (TIntegerDynArray{3, 2, -1}));

  TypeEnsembleInteger vide;
  EXPECT_FALSE(vide.GetEnumerator().MoveNext());
  EXPECT_FALSE(vide.Rev().MoveNext());
}

TEST(Ensembles, GrowthClearAndInitRuleTheCapacity)
{
  TypeEnsembleCardinal e;
  EXPECT_EQ(e.Capacity(), 0);
  std::vector<Integer> capacites;
  for (Cardinal i = 0; i < 19; ++i)
  {
    e.Add(i);
    if (capacites.empty() || capacites.back() != e.Capacity())
      capacites.push_back(e.Capacity());
  }
  EXPECT_EQ(capacites, (std::vector<Integer>{8, 12, 18, 27}));

  // A capacity outside the growth sequence shows that no growth happened.
  e.Grow(10);
  EXPECT_EQ(e.Count(), 10);
  e.Clear();
  EXPECT_EQ(e.Count(), 0);
  EXPECT_EQ(e.Capacity(), 10);
  for (Cardinal i = 0; i < 10; ++i)
    e.Add(100 - i);
  EXPECT_EQ(e.Capacity(), 10);
  EXPECT_EQ(e.GetVal(0), 91u);

  e.Init();
  EXPECT_EQ(e.Count(), 0);
  EXPECT_EQ(e.Capacity(), 0);

  TypeEnsembleCardinal cinq = Ens({1, 2, 3, 4, 5});
  const TypeEnsembleCardinal copie = cinq;
  cinq.Grow(2);
  EXPECT_EQ(cinq.Items(), (TCardinalDynArray{1, 2}));
  EXPECT_EQ(cinq.Capacity(), 2);
  EXPECT_EQ(copie.Count(), 5);
  AttendreErreurEtendue([&] { cinq.Grow(-1); });
  cinq.Grow(0);
  EXPECT_EQ(cinq.Count(), 0);
  EXPECT_EQ(cinq.Capacity(), 0);
}

TEST(Ensembles, ItemsByRefSharesTheBufferCutToTheCount)
{
  TypeEnsembleCardinal e = Ens({3, 1, 2});
  EXPECT_EQ(e.Capacity(), 3);
  e.Add(4);
  EXPECT_EQ(e.Capacity(), 8);
  const TTableauPartage<Cardinal> tampon = e._ItemsByRef();
  EXPECT_EQ(TCardinalDynArray(tampon.begin(), tampon.end()), (TCardinalDynArray{1, 2, 3, 4}));
  EXPECT_EQ(e.Capacity(), 4);
  EXPECT_EQ(e._ItemsByRef().data(), tampon.data()); // not copied
  // It lives on with the contents it was taken with.
  e.Remove(4);
  e.Add(0);
  e.Init();
  EXPECT_EQ(TCardinalDynArray(tampon.begin(), tampon.end()), (TCardinalDynArray{1, 2, 3, 4}));
  EXPECT_TRUE(TypeEnsembleCardinal()._ItemsByRef().empty());
}
