#include "foundation/containers/Listes.h"

#include "foundation/containers/Conteneurs_test.h"
#include "foundation/runtime/Objet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {
TypeListeCardinal Liste(std::initializer_list<Cardinal> valeurs)
{
  TypeListeCardinal l;
  l.Assign(valeurs);
  return l;
}

TypeListeString ListeS(std::initializer_list<String> valeurs)
{
  TypeListeString l;
  l.Assign(valeurs);
  return l;
}

class TObjetTemoin : public TObject
{
  XI_DECLARER_CLASSE(TObjetTemoin, TObject)
};
} // namespace

TEST(Listes, SearchesAnswerMinusCountPlusOneWhenAbsent)
{
  const TypeListeCardinal l = Liste({7, 8, 7});
  EXPECT_EQ(l.IndexOf(9, 0), -4);
  EXPECT_EQ(l.LastIndexOf(9, 0), -4);
  EXPECT_EQ(l.IndexOf(7), 0);
  EXPECT_EQ(l.IndexOf(7, 1), 2);
  EXPECT_EQ(l.IndexOf(8, -1), -4); // from -1: the last element only
  EXPECT_EQ(l.IndexOf(7, -1), 2);
  EXPECT_EQ(l.IndexOf(7, 3), -4);
  EXPECT_EQ(l.LastIndexOf(7, 0), 2); // bound 0: the whole list
  EXPECT_EQ(l.LastIndexOf(7, -1), 0);
  EXPECT_EQ(l.LastIndexOf(7, 2), 0);
  EXPECT_EQ(TypeListeCardinal().IndexOf(1), -1);

  Integer pos = 0;
  EXPECT_TRUE(l.Find(8, pos));
  EXPECT_EQ(pos, 1);
  EXPECT_FALSE(l.Find(1, pos));
  EXPECT_EQ(pos, -4);
  EXPECT_TRUE(l.Contains(8));
  EXPECT_FALSE(l.Contains(1));

  AttendreErreurEtendue([&] { l.IndexOf(7, 4); });
  AttendreErreurEtendue([&] { l.IndexOf(7, -4); });
  AttendreErreurEtendue([&] { l.LastIndexOf(7, 4); });
}

TEST(Listes, RemovalsOfOneEveryOrAllOccurrences)
{
  struct Cas
  {
    const char* nom;
    bool depuisLaFin;
    Integer resultat;
    TCardinalDynArray reste;
  };
  const Cas cas[] = {
    {"first occurrence", false, 0, {1, 5}},
    {"last occurrence", true, 2, {5, 1}},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    TypeListeCardinal l = Liste({5, 1, 5});
    EXPECT_EQ(l.RemoveOnce(5, c.depuisLaFin), c.resultat);
    EXPECT_EQ(l.Items(), c.reste);
    EXPECT_EQ(l.RemoveOnce(9, c.depuisLaFin), -3);
    EXPECT_EQ(l.Items(), c.reste);
  }

  TypeListeCardinal l = Liste({5, 1, 5, 5});
  l.RemoveEvery({5, 5});
  EXPECT_EQ(l.Items(), (TCardinalDynArray{1, 5}));
  l = Liste({5, 1, 5, 5});
  l.RemoveEvery({5, 5, 9}, true);
  EXPECT_EQ(l.Items(), (TCardinalDynArray{5, 1}));

  l = Liste({5, 1, 5, 5});
  EXPECT_EQ(l.RemoveAll(5), 3);
  EXPECT_EQ(l.Items(), (TCardinalDynArray{1}));
  EXPECT_EQ(l.RemoveAll(5), 0);

  // The value removed may be an element of the list itself.
  TypeListeString s = ListeS({u"a", u"b", u"a"});
  EXPECT_EQ(s.RemoveAll(s._ItemsByRef()[0]), 2);
  EXPECT_EQ(s.Items(), (TStringDynArray{u"b"}));
}

TEST(Listes, AddNoDupAppendsNewValuesInAscendingOrder)
{
  TypeListeCardinal l = Liste({1, 2});
  l.AddNoDup({3, 1, 3});
  EXPECT_EQ(l.Items(), (TCardinalDynArray{1, 2, 3, 3}));
  l = Liste({9, 1});
  l.AddNoDup({4, 2});
  EXPECT_EQ(l.Items(), (TCardinalDynArray{9, 1, 2, 4}));
  l.AddNoDup({});
  l.AddNoDup({9, 1});
  EXPECT_EQ(l.Items(), (TCardinalDynArray{9, 1, 2, 4}));
  TypeListeCardinal vide;
  vide.AddNoDup({4294967295u, 0});
  EXPECT_EQ(vide.Items(), (TCardinalDynArray{0, 4294967295u}));
}

TEST(Listes, DeletePositionsStopsAtTheFirstNonAscendingEntry)
{
  TypeListeString l = ListeS({u"a", u"b", u"c", u"d"});
  l.Delete({0, 2});
  EXPECT_EQ(l.Items(), (TStringDynArray{u"b", u"d"}));
  l = ListeS({u"a", u"b", u"c", u"d"});
  l.Delete({2, 0});
  EXPECT_EQ(l.Items(), (TStringDynArray{u"a", u"b", u"d"}));
  l.Delete({1, 1, 7});
  EXPECT_EQ(l.Items(), (TStringDynArray{u"a", u"d"}));
  l.Delete(TTableauOuvert<Integer>{});
  EXPECT_EQ(l.Count(), 2);

  // A position taken but outside the list fails before anything changes.
  AttendreErreurEtendue([&] { l.Delete({0, 2}); });
  AttendreErreurEtendue([&] { l.Delete({-1, 0}); });
  EXPECT_EQ(l.Items(), (TStringDynArray{u"a", u"d"}));

  TypeListeCardinal c = Liste({1, 2, 3, 4, 5});
  c.Delete(1, -1);
  EXPECT_EQ(c.Items(), (TCardinalDynArray{1, 5}));
  EXPECT_EQ(c.Delete(-1), 5u);
  AttendreErreurEtendue([&] { c.Delete(1); });
}

TEST(Listes, InsertCountsNegativePositionsFromTheEnd)
{
  TypeListeCardinal l;
  l.Insert(0, 4);
  EXPECT_EQ(l.Items(), (TCardinalDynArray{4}));
  l.Insert(1, 6);
  l.Insert(-1, 5);
  EXPECT_EQ(l.Items(), (TCardinalDynArray{4, 5, 6}));
  l.SetItems(l.Items());
  EXPECT_EQ(l.Capacity(), 3);
  // Several values grow the buffer to exactly what they need.
  l.Insert(0, {1, 2, 3});
  EXPECT_EQ(l.Items(), (TCardinalDynArray{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(l.Capacity(), 6);
  l.Insert(-3, Liste({7, 8}));
  EXPECT_EQ(l.Items(), (TCardinalDynArray{1, 2, 3, 7, 8, 4, 5, 6}));
  l.Insert(1, l);
  EXPECT_EQ(l.Items(), (TCardinalDynArray{1, 1, 2, 3, 7, 8, 4, 5, 6, 2, 3, 7, 8, 4, 5, 6}));
  AttendreErreurEtendue([&] { l.Insert(17, 0); });
  AttendreErreurEtendue([&] { l.Insert(-17, Cardinal{0}); });
  EXPECT_EQ(l.Count(), 16);
}

TEST(Listes, MovePosShiftsTheElementsBetween)
{
  TypeListeString l = ListeS({u"a", u"b", u"c"});
  l.MovePos(0, 2);
  EXPECT_EQ(l.Items(), (TStringDynArray{u"b", u"c", u"a"}));
  l = ListeS({u"a", u"b", u"c"});
  l.MovePos(2, 0);
  EXPECT_EQ(l.Items(), (TStringDynArray{u"c", u"a", u"b"}));
  l.MovePos(1, 1);
  EXPECT_EQ(l.Items(), (TStringDynArray{u"c", u"a", u"b"}));
  AttendreErreurEtendue([&] { l.MovePos(0, 3); });
  AttendreErreurEtendue([&] { l.MovePos(-1, 0); });
}

TEST(Listes, SortingByDefaultOrderOrComparison)
{
  TypeListeCardinal c = Liste({4294967295u, 0});
  c.SortInPlace();
  EXPECT_EQ(c.Items(), (TCardinalDynArray{0, 4294967295u}));
  TypeListeInteger i;
  i.Assign({1, -1});
  i.SortInPlace();
  EXPECT_EQ(i.Items(), (TIntegerDynArray{-1, 1}));
  TypeListeString s = ListeS({u"a", u"ab", u"B"});
  s.SortInPlace();
  EXPECT_EQ(s.Items(), (TStringDynArray{u"B", u"a", u"ab"}));
  s.SortInPlace([](const String& x, const String& y) { return Integer(y.size()) - Integer(x.size()); });
  EXPECT_EQ(s[0], u"ab");

  TypeListeCardinal l = Liste({30, 10, 20});
  EXPECT_EQ(l.GetSort(), (TIntegerDynArray{1, 2, 0}));
  EXPECT_EQ(l.Items(), (TCardinalDynArray{30, 10, 20}));
  const auto decroissant = [](const Cardinal& x, const Cardinal& y) { return x < y ? 1 : x > y ? -1 : 0; };
  EXPECT_EQ(l.GetSort(decroissant), (TIntegerDynArray{0, 2, 1}));
  l.ApplyIndex(l.GetSort());
  EXPECT_EQ(l.Items(), (TCardinalDynArray{10, 20, 30}));
  l.ApplyIndex({2, 2});
  EXPECT_EQ(l.Items(), (TCardinalDynArray{30, 30}));
  AttendreErreurEtendue([&] { l.ApplyIndex({2}); });
  EXPECT_EQ(l.Count(), 2);
  l.ApplyIndex({});
  EXPECT_EQ(l.Count(), 0);
  EXPECT_TRUE(l.GetSort().empty());
}

// The quicksort is the list's own: check it against the standard sort on
// data with many duplicates, and check that a comparison that is no order
// cannot make it leave the list.
TEST(Listes, QuicksortSortsAnyDataAndStaysInBounds)
{
  std::mt19937 alea(7);
  for (int n : {2, 3, 17, 1000})
  {
    TCardinalDynArray valeurs;
    for (int k = 0; k < n; ++k)
      valeurs.push_back(alea() % 50);
    TypeListeCardinal l;
    l.Assign(valeurs);
    const TIntegerDynArray permutation = l.GetSort();
    TCardinalDynArray parPermutation;
    for (Integer p : permutation)
      parPermutation.push_back(valeurs[std::size_t(p)]);
    l.SortInPlace();
    std::sort(valeurs.begin(), valeurs.end());
    EXPECT_EQ(l.Items(), valeurs);
    EXPECT_EQ(parPermutation, valeurs);
    TIntegerDynArray vues = permutation;
    std::sort(vues.begin(), vues.end());
    for (int k = 0; k < n; ++k)
      ASSERT_EQ(vues[std::size_t(k)], k) << "GetSort is not a permutation";
  }

  TypeListeCardinal l;
  for (Cardinal k = 0; k < 200; ++k)
    l.Append(k % 13);
  l.SortInPlace([](const Cardinal&, const Cardinal&) { return 1; });
  l.SortInPlace([](const Cardinal&, const Cardinal&) { return -1; });
  l.SortInPlace([](const Cardinal& x, const Cardinal& y) { return x < y ? -1 : 1; });
  EXPECT_EQ(l.Count(), 200);
  const TIntegerDynArray p = l.GetSort([](const Cardinal&, const Cardinal&) { return 1; });
  EXPECT_EQ(p.size(), 200u);
}

TEST(Listes, ConcatenationAndEquality)
{
  const TypeListeCardinal somme = Liste({1, 2}) + Liste({2});
  EXPECT_EQ(somme.Items(), (TCardinalDynArray{1, 2, 2}));
  EXPECT_EQ(somme.Capacity(), 3);
  EXPECT_TRUE(Liste({1, 2}) == Liste({1, 2}));
  EXPECT_FALSE(Liste({1, 2}) == Liste({2, 1}));
  EXPECT_TRUE(Liste({1, 2}) != Liste({1, 2, 2}));
  EXPECT_TRUE(Liste({}) == TypeListeCardinal());
  EXPECT_TRUE(Liste({1, 2}).IsEqual({1, 2}));
  EXPECT_FALSE(Liste({1, 2}).IsEqual({2, 1}));
}

TEST(Listes, EnChaineSkipsTheSeparatorWhileTheTextIsEmpty)
{
  EXPECT_EQ(ListeS({u"", u"a", u"", u"b"}).EnChaine(), u"a, , b");
  EXPECT_EQ(ListeS({u"x", u"y"}).EnChaine(u"/"), u"x/y");
  EXPECT_EQ(ListeS({u"", u""}).EnChaine(), u"");
  EXPECT_EQ(TypeListeString().EnChaine(), u"");
}

TEST(Listes, ACopyOrAnIteratorNeverSeesALaterWrite)
{
  TypeListeCardinal a = Liste({1, 2});
  const TypeListeCardinal copie = a;
  TypeListeCardinal::TIterateurFwd iterateur = a.GetEnumerator();
  a.Append(3);
  a.SetValChecked(0, 9);
  EXPECT_EQ(a.Items(), (TCardinalDynArray{9, 2, 3}));
  EXPECT_EQ(copie.Items(), (TCardinalDynArray{1, 2}));
  TCardinalDynArray vus;
  for (Cardinal x : iterateur)
    vus.push_back(x);
  EXPECT_EQ(vus, (TCardinalDynArray{1, 2}));

  TypeListeCardinal b = Liste({2, 1});
  const TypeListeCardinal avantTri = b;
  b.SortInPlace();
  EXPECT_EQ(avantTri.Items(), (TCardinalDynArray{2, 1}));
  const TypeListeCardinal avantEcriture = b;
  b.SetValChecked(-1, 7);
  const TypeListeCardinal avantDeplacement = b;
  b.MovePos(0, 1);
  EXPECT_EQ(avantEcriture.Items(), (TCardinalDynArray{1, 2}));
  EXPECT_EQ(avantDeplacement.Items(), (TCardinalDynArray{1, 7}));
  EXPECT_EQ(b.Items(), (TCardinalDynArray{7, 1}));
  AttendreErreurEtendue([&] { b.SetValChecked(2, 0); });
  AttendreErreurEtendue([&] { b.SetValChecked(-3, 0); });
  EXPECT_EQ(b.Items(), (TCardinalDynArray{7, 1}));

  // Assign copies; SetItems copies; neither shares with its source.
  TypeListeCardinal source = Liste({4, 5});
  source.Append(6);
  TypeListeCardinal cible;
  cible.Assign(source);
  EXPECT_EQ(cible.Capacity(), source.Capacity());
  source.SetValChecked(0, 0);
  EXPECT_EQ(cible.Items(), (TCardinalDynArray{4, 5, 6}));
  const TCardinalDynArray tableau{1, 1};
  cible.SetItems(tableau);
  EXPECT_EQ(cible.Items(), tableau);
  EXPECT_EQ(cible.Capacity(), 2);
}

TEST(Listes, AppendGrowsByHalfAndClearKeepsTheCapacity)
{
  TypeListeCardinal l;
  std::vector<Integer> capacites;
  for (Cardinal i = 0; i < 28; ++i)
  {
    l.Append(i);
    if (capacites.empty() || capacites.back() != l.Capacity())
      capacites.push_back(l.Capacity());
  }
  EXPECT_EQ(capacites, (std::vector<Integer>{8, 12, 18, 27, 40}));

  l.Grow(10);
  l.Clear();
  for (Cardinal i = 0; i < 10; ++i)
    l.Append(i);
  EXPECT_EQ(l.Capacity(), 10);
  l.Append({1, 2, 3});
  EXPECT_EQ(l.Capacity(), 15);
  l.Append(l);
  EXPECT_EQ(l.Count(), 26);
  EXPECT_EQ(l.GetVal(13), 0u);
  EXPECT_EQ(l.GetVal(25), 3u);
  l.Init();
  EXPECT_EQ(l.Capacity(), 0);
}

TEST(Listes, ValuesFromTheListsOwnBufferAreCopiedBeforeTheChange)
{
  TypeListeString l = ListeS({u"un", u"deux"});
  l.Append(l._ItemsByRef());
  EXPECT_EQ(l.Items(), (TStringDynArray{u"un", u"deux", u"un", u"deux"}));
  l.Insert(1, l._ItemsByRef());
  EXPECT_EQ(l.Items(), (TStringDynArray{u"un", u"un", u"deux", u"un", u"deux", u"deux", u"un", u"deux"}));
  l.RemoveEvery(l._ItemsByRef());
  EXPECT_EQ(l.Count(), 0);

  TypeListeInteger positions;
  positions.Assign({0, 2, 1});
  positions.Delete(positions._ItemsByRef());
  EXPECT_EQ(positions.Items(), (TIntegerDynArray{2}));
}

TEST(Listes, ObjectListsCompareReferencesAndOwnNothing)
{
  TObjetTemoin premier, second;
  TypeListeObjet l;
  l.Append(&second);
  l.Append(&premier);
  l.Append(&second);
  EXPECT_EQ(l.IndexOf(&second), 0);
  EXPECT_EQ(l.LastIndexOf(&second), 2);
  EXPECT_EQ(l.IndexOf(nullptr), -4);
  l.SortInPlace();
  TObject* const plusBasse = std::less<TObject*>()(&premier, &second) ? &premier : &second;
  EXPECT_EQ(l.GetVal(0), plusBasse);
  EXPECT_EQ(l.RemoveAll(&second), 2);
  EXPECT_EQ(l.Items(), (TObjectDynArray{&premier}));
  l.Init(); // the objects are the caller's and stay alive
  EXPECT_EQ(premier.ClassName(), u"TObjetTemoin");
}
