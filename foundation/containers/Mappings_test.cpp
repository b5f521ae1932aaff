#include "foundation/containers/Mappings.h"

#include "foundation/containers/Conteneurs_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {
// Everything an iterator yields, through the range-for protocol.
template <class TIterateur>
auto Tout(TIterateur&& iterateur)
{
  std::vector<std::decay_t<decltype(iterateur.Current())>> elements;
  for (const auto& e : iterateur)
    elements.push_back(e);
  return elements;
}

using VC = std::vector<Cardinal>;

MappingCardinalCardinal Exemple(Boolean AAvecLookupInverse)
{
  MappingCardinalCardinal m;
  m.Init(AAvecLookupInverse);
  m.SetValue(1, 30);
  m.SetValue(2, 10);
  m.SetValue(3, 20);
  m.SetValue(4, 10);
  return m;
}

TypeListeCardinal ListeCardinaux(std::initializer_list<Cardinal> valeurs)
{
  TypeListeCardinal l;
  l.Assign(valeurs);
  return l;
}
} // namespace

TEST(Mappings, EmptyMappingReadsAsZeroAndYieldsNothing)
{
  MappingCardinalCardinal neuf;
  MappingCardinalCardinal sans;
  sans.Init(false);
  MappingCardinalCardinal avec;
  avec.Init(true);
  for (const MappingCardinalCardinal* m : {&neuf, &sans, &avec})
  {
    EXPECT_EQ(m->Count(), 0);
    EXPECT_EQ(m->GetValue(7), 0u);
    EXPECT_EQ(m->IndexOf(7), -1);
    EXPECT_FALSE(m->HasKey(0));
    Cardinal v = 99;
    EXPECT_FALSE(m->TryGetValue(7, v));
    EXPECT_EQ(v, 99u);
    for (Boolean parValeur : {false, true})
      for (Boolean arriere : {false, true})
      {
        EXPECT_TRUE(Tout(m->Keys(parValeur, arriere)).empty());
        EXPECT_TRUE(Tout(m->Values(parValeur, arriere)).empty());
      }
  }
  EXPECT_FALSE(avec.HasValue(0));
}

TEST(Mappings, ZeroValueIsStoredAndDeletionOfAbsentKeyDoesNothing)
{
  MappingCardinalCardinal m;
  m.Init(true);
  m.SetValue(7, 0);
  EXPECT_TRUE(m.HasKey(7));
  EXPECT_EQ(m.Count(), 1);
  Cardinal cle = 0;
  EXPECT_TRUE(m.HasValue(0, cle));
  EXPECT_EQ(cle, 7u);
  m.DelKey(8);
  EXPECT_EQ(m.Count(), 1);
  m.DelKey(7);
  EXPECT_EQ(m.Count(), 0);
  EXPECT_FALSE(m.HasValue(0));
}

TEST(Mappings, KeysComeInKeyOrderBothWays)
{
  MappingCardinalCardinal m;
  m.Init(false);
  m.SetValue(3, 300);
  m.SetValue(1, 100);
  m.SetValue(2, 200);
  EXPECT_EQ(Tout(m.Keys(false, false)), (VC{1, 2, 3}));
  EXPECT_EQ(Tout(m.Keys(false, true)), (VC{3, 2, 1}));
  EXPECT_EQ(Tout(m.Values(false, true)), (VC{300, 200, 100}));
  EXPECT_EQ(m.KeyOfIndex(0, false), 1u);
  EXPECT_EQ(m.ValueOfIndex(2, false), 300u);
  EXPECT_EQ(m.IndexOf(2), 1);
  m.SetValue(2, 201);
  EXPECT_EQ(m.Count(), 3);
  EXPECT_EQ(m.GetValue(2), 201u);
}

TEST(Mappings, ReverseLookupOrdersByValueThenKey)
{
  MappingCardinalCardinal m = Exemple(true);
  EXPECT_EQ(Tout(m.Values(true, false)), (VC{10, 10, 20, 30}));
  EXPECT_EQ(Tout(m.Keys(true, false)), (VC{2, 4, 3, 1}));
  EXPECT_EQ(Tout(m.Keys(true, true)), (VC{1, 3, 4, 2}));
  EXPECT_EQ(m.KeyOfIndex(1, true), 4u);
  EXPECT_EQ(m.ValueOfIndex(3, true), 30u);
  Cardinal cle = 0;
  EXPECT_TRUE(m.HasValue(10, cle));
  EXPECT_EQ(cle, 2u);
  cle = 77;
  EXPECT_FALSE(m.HasValue(15, cle));
  EXPECT_EQ(cle, 77u);

  // A changed value moves in the value order; the smallest key of a value follows deletions.
  m.SetValue(2, 40);
  EXPECT_EQ(Tout(m.Keys(true, false)), (VC{4, 3, 1, 2}));
  EXPECT_TRUE(m.HasValue(10, cle));
  EXPECT_EQ(cle, 4u);
  m.SetValue(4, 10);
  m.DelKey(4);
  EXPECT_FALSE(m.HasValue(10));
  EXPECT_EQ(Tout(m.Keys(true, false)), (VC{3, 1, 2}));
  EXPECT_EQ(Tout(m.Keys(false, false)), (VC{1, 2, 3}));

  // Without the reverse lookup a walk by value goes in key order.
  const MappingCardinalCardinal sans = Exemple(false);
  EXPECT_EQ(Tout(sans.Keys(true, false)), (VC{1, 2, 3, 4}));
  EXPECT_EQ(Tout(sans.Values(true, true)), (VC{10, 20, 10, 30}));
}

TEST(Mappings, EachMemberOrdersByItsOwnTypes)
{
  MappingIntegerInteger ii;
  ii.Init(true);
  ii.SetValue(0, 5);
  ii.SetValue(-1, -5);
  ii.SetValue(-2147483647 - 1, 2147483647);
  EXPECT_EQ(Tout(ii.Keys(false, false)), (std::vector<Integer>{-2147483647 - 1, -1, 0}));
  EXPECT_EQ(Tout(ii.Values(true, false)), (std::vector<Integer>{-5, 5, 2147483647}));

  // Unsigned keys, signed values.
  MappingCardinalInteger ci;
  ci.Init(true);
  ci.SetValue(4294967295u, -1);
  ci.SetValue(0, 0);
  EXPECT_EQ(Tout(ci.Keys(false, false)), (VC{0, 4294967295u}));
  EXPECT_EQ(Tout(ci.Keys(true, false)), (VC{4294967295u, 0}));

  // Code unit order with case, a proper prefix first: "B" (0x42) before "a" (0x61).
  MappingStringListeCardinal s;
  s.Init(false);
  for (const char16_t* cle : {u"ab", u"a", u"B", u"é", u"A"})
    s.AddTo(cle, 1);
  EXPECT_EQ(Tout(s.Keys(false, false)), (std::vector<String>{u"A", u"B", u"a", u"ab", u"é"}));
  EXPECT_FALSE(s.HasKey(u"AB"));
  EXPECT_TRUE(s.HasKey(u"ab"));
}

TEST(Mappings, IteratorsKeepTheContentsOfTheirMoment)
{
  // Deleting every key met during a walk visits each key once.
  MappingCardinalCardinal m = Exemple(true);
  VC vues;
  for (Cardinal cle : m.Keys(false, false))
  {
    vues.push_back(cle);
    m.DelKey(cle);
  }
  EXPECT_EQ(vues, (VC{1, 2, 3, 4}));
  EXPECT_EQ(m.Count(), 0);

  // Iterators made before changes of every kind, by key and by value.
  m = Exemple(true);
  auto cles = m.Keys(false, false);
  auto parValeur = m.Values(true, true);
  Possede<MappingCardinalCardinal::TIterateurMappingClef> surTas =
    CreerPossede<MappingCardinalCardinal::TIterateurMappingClef>(m, true, false);
  m.SetValue(3, 5);
  m.SetValue(9, 1);
  m.DelKey(1);
  m.DelKey(4);
  m.SetValue(0, 10);
  EXPECT_EQ(Tout(cles), (VC{1, 2, 3, 4}));
  EXPECT_EQ(Tout(parValeur), (VC{30, 20, 10, 10}));
  VC parProtocole;
  while (surTas->GetEnumerator().MoveNext())
    parProtocole.push_back(surTas->Current());
  EXPECT_EQ(parProtocole, (VC{2, 4, 3, 1}));
  EXPECT_EQ(Tout(m.Keys(true, false)), (VC{9, 3, 0, 2}));

  // An iterator outlives its mapping.
  auto orphelin = [] { return Exemple(false).Values(false, false); };
  EXPECT_EQ(Tout(orphelin()), (VC{30, 10, 20, 10}));

  // Collection values: the iterator keeps each collection as it was.
  MappingCardinalListeCardinal l;
  l.Init(true);
  l.AddTo(1, 7);
  auto valeurs = l.Values(false, false);
  l.AddTo(1, 8);
  const auto vuesListes = Tout(valeurs);
  ASSERT_EQ(vuesListes.size(), 1u);
  EXPECT_EQ(vuesListes[0].Items(), (VC{7}));
  EXPECT_EQ(l.GetItems(1), (VC{7, 8}));
}

TEST(Mappings, CopiesAreIndependent)
{
  MappingCardinalCardinal a = Exemple(true);
  MappingCardinalCardinal b = a;
  a.SetValue(5, 9);
  a.SetValue(1, 31);
  EXPECT_FALSE(b.HasKey(5));
  EXPECT_EQ(b.GetValue(1), 30u);
  b.DelKey(2);
  EXPECT_TRUE(a.HasKey(2));
  EXPECT_EQ(Tout(a.Keys(true, false)), (VC{5, 2, 4, 3, 1}));
  EXPECT_EQ(Tout(b.Keys(true, false)), (VC{4, 3, 1}));

  MappingCardinalCardinal c;
  c.Init(false);
  c.SetValue(100, 100);
  c.Assign(a);
  EXPECT_TRUE(c.AvecLookupInverse());
  EXPECT_FALSE(c.HasKey(100));
  EXPECT_EQ(Tout(c.Keys(true, false)), (VC{5, 2, 4, 3, 1}));
  c.SetValue(2, 0);
  a.DelKey(3);
  EXPECT_EQ(Tout(c.Keys(true, false)), (VC{2, 5, 4, 3, 1}));
  EXPECT_EQ(Tout(a.Keys(true, false)), (VC{5, 2, 4, 1}));

  // Assigning a mapping to itself keeps it.
  c.Assign(c);
  EXPECT_EQ(Tout(c.Values(false, false)), (VC{31, 0, 20, 10, 9}));
  c.SetValue(6, 6);
  EXPECT_EQ(c.Count(), 6);

  const MappingCardinalCardinal sans = Exemple(false);
  c.Assign(sans);
  EXPECT_FALSE(c.AvecLookupInverse());
  EXPECT_EQ(Tout(c.Keys(false, false)), (VC{1, 2, 3, 4}));

  // A collection read from a mapping does not follow later changes, nor the mapping it.
  MappingIntegerEnsembleInteger e;
  e.Init(false);
  e.AddTo(1, 10);
  TypeEnsembleInteger lue = e.GetValue(1);
  MappingIntegerEnsembleInteger copie = e;
  e.AddTo(1, 20);
  lue.Add(30);
  EXPECT_EQ(lue.Items(), (TIntegerDynArray{10, 30}));
  EXPECT_EQ(copie.GetItems(1), (TIntegerDynArray{10}));
  EXPECT_EQ(e.GetItems(1), (TIntegerDynArray{10, 20}));
}

TEST(Mappings, ListValues)
{
  MappingCardinalListeCardinal m;
  m.Init(true);
  m.AddTo(4, 5);
  m.AddTo(4, 5);
  EXPECT_EQ(m.GetItems(4), (VC{5, 5}));
  EXPECT_TRUE(m.Contains(4, 5));
  m.AddTo(4, 6);
  m.RemoveOf(4, 5);
  EXPECT_EQ(m.GetItems(4), (VC{6}));
  m.RemoveOf(4, 6);
  EXPECT_TRUE(m.HasKey(4));
  EXPECT_TRUE(m.GetItems(4).empty());
  EXPECT_FALSE(m.Contains(4, 5));
  EXPECT_TRUE(m.HasValue(TypeListeCardinal()));

  m.RemoveOf(8, 5);
  EXPECT_FALSE(m.HasKey(8));
  EXPECT_TRUE(m.GetItems(8).empty());
  EXPECT_FALSE(m.Contains(8, 5));

  MappingStringListeCardinal s;
  s.Init(true);
  s.AddTo(u"b", 2);
  s.AddTo(u"a", 2);
  s.AddTo(u"a", 1);
  EXPECT_EQ(s.GetItems(u"a"), (VC{2, 1}));
  EXPECT_EQ(Tout(s.Keys(true, false)), (std::vector<String>{u"b", u"a"}));
  String cle;
  EXPECT_TRUE(s.HasValue(ListeCardinaux({2}), cle));
  EXPECT_EQ(cle, u"b");
}

TEST(Mappings, SetValues)
{
  MappingIntegerEnsembleInteger m;
  m.Init(true);
  m.AddTo(4, 5);
  m.AddTo(4, 5);
  m.AddTo(4, -3);
  EXPECT_EQ(m.GetItems(4), (TIntegerDynArray{-3, 5}));
  m.RemoveOf(4, 5);
  m.RemoveOf(4, 5);
  EXPECT_EQ(m.GetItems(4), (TIntegerDynArray{-3}));
  EXPECT_TRUE(m.Contains(4, -3));
  EXPECT_FALSE(m.Contains(4, 5));
  EXPECT_EQ(m.Count(), 1);
}

TEST(Mappings, CollectionValuesOrderByCountThenElements)
{
  MappingCardinalListeCardinal m;
  m.Init(true);
  m.SetValue(1, ListeCardinaux({0, 0}));
  m.SetValue(2, ListeCardinaux({9}));
  m.SetValue(3, ListeCardinaux({1, 3}));
  m.SetValue(4, ListeCardinaux({1, 2}));
  m.SetValue(5, ListeCardinaux({4294967295u}));
  m.SetValue(6, ListeCardinaux({}));
  EXPECT_EQ(Tout(m.Keys(true, false)), (VC{6, 2, 5, 1, 4, 3}));
  Cardinal cle = 0;
  EXPECT_TRUE(m.HasValue(ListeCardinaux({1, 3}), cle));
  EXPECT_EQ(cle, 3u);
  EXPECT_FALSE(m.HasValue(ListeCardinaux({3, 1})));

  MappingIntegerEnsembleInteger e;
  e.Init(true);
  e.AddTo(1, 0);
  e.AddTo(2, -1);
  e.AddTo(3, 2147483647);
  EXPECT_EQ(Tout(e.Keys(true, false)), (std::vector<Integer>{2, 1, 3}));
}

TEST(Mappings, TryGetValueOfAnAbsentKeyEmptiesOnlyCollections)
{
  MappingCardinalListeCardinal l;
  l.Init(false);
  l.AddTo(1, 1);
  TypeListeCardinal liste = ListeCardinaux({7});
  EXPECT_TRUE(l.TryGetValue(1, liste));
  EXPECT_EQ(liste.Items(), (VC{1}));
  liste = ListeCardinaux({7});
  EXPECT_FALSE(l.TryGetValue(2, liste));
  EXPECT_EQ(liste.Count(), 0);
}

TEST(Mappings, MisuseRaisesInsteadOfReadingOutside)
{
  MappingCardinalCardinal sans = Exemple(false);
  for (Integer indice : {-1, 4})
  {
    AttendreErreurEtendue([&] { sans.KeyOfIndex(indice, false); });
    AttendreErreurEtendue([&] { sans.ValueOfIndex(indice, false); });
  }
  EXPECT_THROW(sans.KeyOfIndex(0, true), EInvalidOperation);
  EXPECT_THROW(sans.ValueOfIndex(0, true), EInvalidOperation);
  EXPECT_THROW(sans.HasValue(10), EInvalidOperation);

  MappingCardinalCardinal avec = Exemple(true);
  AttendreErreurEtendue([&] { avec.KeyOfIndex(4, true); });

  // Before the first step there is no current couple, nor in an empty walk.
  for (Boolean arriere : {false, true})
  {
    auto it = avec.Keys(false, arriere);
    AttendreErreurEtendue([&] { it.Current(); });
    MappingCardinalCardinal vide;
    auto rien = vide.Values(false, arriere);
    EXPECT_FALSE(rien.MoveNext());
    AttendreErreurEtendue([&] { rien.Current(); });
  }
}

// Random changes, checked against a model after every step: both orders, the
// reverse lookup, slot reuse across the growth steps, and copies and
// iterators taken along the way.
TEST(Mappings, RandomChangesMatchAModel)
{
  using Modele = std::map<Cardinal, Cardinal>;
  std::mt19937 alea(1234);
  MappingCardinalCardinal m;
  m.Init(true);
  Modele modele;
  Integer pic = 0;

  struct Instantane
  {
    MappingCardinalCardinal copie;
    Modele modele;
    VC clesParValeur;
    Possede<MappingCardinalCardinal::TIterateurMappingClef> iterateur;
  };
  std::vector<Instantane> instantanes;

  const auto verifier = [](const MappingCardinalCardinal& mapping, const Modele& attendu) {
    std::vector<std::pair<Cardinal, Cardinal>> parValeur;
    VC cles;
    VC valeurs;
    for (const auto& [c, v] : attendu)
    {
      cles.push_back(c);
      valeurs.push_back(v);
      parValeur.emplace_back(v, c);
    }
    std::sort(parValeur.begin(), parValeur.end());
    VC clesParValeur;
    VC valeursTriees;
    for (const auto& [v, c] : parValeur)
    {
      clesParValeur.push_back(c);
      valeursTriees.push_back(v);
    }
    ASSERT_EQ(mapping.Count(), static_cast<Integer>(attendu.size()));
    ASSERT_EQ(Tout(mapping.Keys(false, false)), cles);
    ASSERT_EQ(Tout(mapping.Values(false, false)), valeurs);
    ASSERT_EQ(Tout(mapping.Keys(true, false)), clesParValeur);
    ASSERT_EQ(Tout(mapping.Values(true, false)), valeursTriees);
    VC arriere = Tout(mapping.Keys(true, true));
    std::reverse(arriere.begin(), arriere.end());
    ASSERT_EQ(arriere, clesParValeur);
    for (Cardinal v = 0; v < 8; ++v)
    {
      Cardinal cle = 1000;
      const auto premier = std::find_if(parValeur.begin(), parValeur.end(),
                                        [v](const auto& p) { return p.first == v; });
      ASSERT_EQ(mapping.HasValue(v, cle), premier != parValeur.end());
      if (premier != parValeur.end())
      {
        ASSERT_EQ(cle, premier->second);
      }
    }
  };

  for (int pas = 0; pas < 3000; ++pas)
  {
    const Cardinal cle = alea() % 64;
    const Cardinal valeur = alea() % 8;
    const unsigned choix = alea() % 100;
    if (choix < 55)
    {
      m.SetValue(cle, valeur);
      modele[cle] = valeur;
    }
    else if (choix < 98)
    {
      m.DelKey(cle);
      modele.erase(cle);
    }
    else if (choix < 99)
    {
      instantanes.push_back({m, modele, Tout(m.Keys(true, false)),
                             CreerPossede<MappingCardinalCardinal::TIterateurMappingClef>(m, true, false)});
    }
    else
    {
      m.Init(true);
      modele.clear();
      pic = 0;
    }
    pic = std::max(pic, m.Count());
    // A new slot is taken only when none is free.
    ASSERT_EQ(m.NbAssocs(), pic) << "step " << pas;
    verifier(m, modele);
    if (HasFatalFailure())
      FAIL() << "step " << pas;
  }
  ASSERT_FALSE(instantanes.empty());
  for (const Instantane& i : instantanes)
  {
    verifier(i.copie, i.modele);
    EXPECT_EQ(Tout(*i.iterateur), i.clesParValeur);
  }
}
