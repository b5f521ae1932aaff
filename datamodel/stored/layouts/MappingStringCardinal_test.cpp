#include "datamodel/stored/layouts/MappingStringCardinal.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<String> ClesMapping(const TypeMappingStringCardinal& AMapping, Boolean AParValeur, Boolean AInverse)
{
  std::vector<String> r;
  for (const String& c : AMapping.Keys(AParValeur, AInverse))
    r.push_back(c);
  return r;
}

std::vector<Cardinal> ValeursMapping(const TypeMappingStringCardinal& AMapping, Boolean AParValeur, Boolean AInverse)
{
  std::vector<Cardinal> r;
  for (Cardinal v : AMapping.Values(AParValeur, AInverse))
    r.push_back(v);
  return r;
}

TEST(MappingStringCardinal, KeysAreUniqueOrdinalAndLookedUp)
{
  TypeMappingStringCardinal m;
  m.Init(false);
  m.SetValue(u"b", 2);
  m.SetValue(u"a", 1);
  m.SetValue(u"A", 9);
  m.SetValue(u"b", 5);
  EXPECT_EQ(m.Count(), 3);
  // Case counts, "A" first.
  EXPECT_EQ(ClesMapping(m, false, false), (std::vector<String>{u"A", u"a", u"b"}));
  EXPECT_EQ(ClesMapping(m, false, true), (std::vector<String>{u"b", u"a", u"A"}));
  EXPECT_EQ(m.GetValue(u"b"), 5u);
  EXPECT_EQ(m.GetValue(u"a"), 1u);
  EXPECT_EQ(m.GetValue(u"zz"), 0u);
  EXPECT_EQ(m.IndexOf(u"zz"), -1);
  EXPECT_EQ(m.IndexOf(u"b"), 2);
  EXPECT_EQ(m.KeyOfIndex(1), u"a");
  EXPECT_EQ(m.ValueOfIndex(0), 9u);
  Cardinal v = 77;
  EXPECT_FALSE(m.TryGetValue(u"B", v));
  EXPECT_EQ(v, 77u);
  EXPECT_TRUE(m.TryGetValue(u"A", v));
  EXPECT_EQ(v, 9u);
  EXPECT_THROW(m.KeyOfIndex(3), ERangeError);
  EXPECT_THROW(m.ValueOfIndex(-1), ERangeError);

  // Without the reverse look-up there is no value order.
  EXPECT_FALSE(m.HasValue(9));
  EXPECT_THROW(m.KeyOfIndex(0, true), EInvalidOperation);
  EXPECT_EQ(ClesMapping(m, true, false), (std::vector<String>{u"A", u"a", u"b"}));

  TypeMappingStringCardinal vide;
  vide.Init(true);
  EXPECT_TRUE(ClesMapping(vide, false, false).empty());
  EXPECT_TRUE(ValeursMapping(vide, true, true).empty());
}

TEST(MappingStringCardinal, ValueOrderBreaksTiesByKeyAndFollowsChanges)
{
  TypeMappingStringCardinal m;
  m.Init(true);
  m.SetValue(u"x", 3);
  m.SetValue(u"c", 7);
  m.SetValue(u"b", 3);
  m.SetValue(u"a", 5);
  EXPECT_EQ(ClesMapping(m, true, false), (std::vector<String>{u"b", u"x", u"a", u"c"}));
  EXPECT_EQ(ValeursMapping(m, true, true), (std::vector<Cardinal>{7, 5, 3, 3}));
  String cle;
  EXPECT_TRUE(m.HasValue(3, cle));
  EXPECT_EQ(cle, u"b");
  EXPECT_FALSE(m.HasValue(4, cle));
  EXPECT_EQ(cle, u"b");

  // A new value moves the key in the value order; a removed key leaves it.
  m.SetValue(u"b", 9);
  EXPECT_EQ(ClesMapping(m, true, false), (std::vector<String>{u"x", u"a", u"c", u"b"}));
  EXPECT_TRUE(m.HasValue(3, cle));
  EXPECT_EQ(cle, u"x");
  m.DelKey(u"x");
  EXPECT_FALSE(m.HasValue(3));
  EXPECT_EQ(ClesMapping(m, true, false), (std::vector<String>{u"a", u"c", u"b"}));
  EXPECT_EQ(m.KeyOfIndex(0, true), u"a");
  EXPECT_EQ(m.ValueOfIndex(2, true), 9u);
  EXPECT_EQ(ClesMapping(m, false, false), (std::vector<String>{u"a", u"b", u"c"}));
}

TEST(MappingStringCardinal, RemovedSlotsAreReusedAndClearKeepsNothing)
{
  TypeMappingStringCardinal m;
  m.Init(true);
  for (Cardinal i = 0; i < 12; ++i)
    m.SetValue(u"k" + IntToStr(static_cast<Integer>(i)), i);
  EXPECT_EQ(m.NombreEmplacements(), 12);
  m.DelKey(u"k3");
  m.DelKey(u"k7");
  m.DelKey(u"absent");
  EXPECT_EQ(m.Count(), 10);
  m.SetValue(u"nouveau", 40);
  m.SetValue(u"autre", 41);
  EXPECT_EQ(m.NombreEmplacements(), 12);
  EXPECT_EQ(m.GetValue(u"nouveau"), 40u);
  EXPECT_EQ(m.GetValue(u"k3"), 0u);
  EXPECT_EQ(m.ValueOfIndex(m.Count() - 1, true), 41u);

  m.Clear();
  EXPECT_EQ(m.Count(), 0);
  EXPECT_FALSE(m.HasKey(u"k1"));
  EXPECT_FALSE(m.HasValue(1));
  m.SetValue(u"z", 1);
  EXPECT_EQ(ClesMapping(m, true, false), (std::vector<String>{u"z"}));
}

TEST(MappingStringCardinal, CopiesAndWalksAreUnaffectedByLaterChanges)
{
  TypeMappingStringCardinal m;
  m.Init(true);
  m.SetValue(u"a", 1);
  m.SetValue(u"b", 2);
  TypeMappingStringCardinal copie;
  copie.Assign(m);
  TIterateurMappingClef parcours = m.Keys();

  m.SetValue(u"a", 10);
  m.SetValue(u"c", 3);
  m.DelKey(u"b");
  EXPECT_EQ(copie.Count(), 2);
  EXPECT_EQ(copie.GetValue(u"a"), 1u);
  EXPECT_EQ(copie.GetValue(u"b"), 2u);
  EXPECT_FALSE(copie.HasKey(u"c"));
  EXPECT_TRUE(copie.AvecLookupInverse());
  EXPECT_EQ(ClesMapping(copie, true, false), (std::vector<String>{u"a", u"b"}));
  EXPECT_EQ(ClesMapping(m, false, false), (std::vector<String>{u"a", u"c"}));

  // The walk started before the changes sees the keys it started on.
  std::vector<String> vus;
  while (parcours.MoveNext())
    vus.push_back(parcours.Current());
  EXPECT_EQ(vus, (std::vector<String>{u"a", u"b"}));

  // A change to the copy leaves the original alone.
  copie.SetValue(u"d", 4);
  EXPECT_FALSE(m.HasKey(u"d"));
}
} // namespace
