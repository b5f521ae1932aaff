#include "foundation/containers/LongSet.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {
using TypeMots = std::vector<Cardinal>;

// Expects ERangeError with its standard message.
void AttendreErreurEtendue(const std::function<void()>& AOperation, const char* ACas)
{
  try
  {
    AOperation();
    ADD_FAILURE() << "pas d'erreur pour " << ACas;
  }
  catch (const ERangeError& e)
  {
    EXPECT_EQ(U8(e.Message()), "Erreur de vérification d'étendue") << ACas;
  }
}
} // namespace

TEST(LongSet, CountedOperationsTouchWholeWords)
{
  // 33 bits take two words, 32 one; the third word is never touched.
  TypeMots s{~0u, ~0u, ~0u};
  TMethodesBitSet::Clear(s, 33);
  EXPECT_EQ(s, (TypeMots{0, 0, ~0u}));
  s = {~0u, ~0u, ~0u};
  TMethodesBitSet::Clear(s, 32);
  EXPECT_EQ(s, (TypeMots{0, ~0u, ~0u}));

  // Bits of the last word beyond n still count.
  const TypeMots t{0xFFFFFFFFu, 1};
  EXPECT_EQ(TMethodesBitSet::BitCount(t, 10), 32);
  EXPECT_EQ(TMethodesBitSet::BitCount(t, 33), 33);
  EXPECT_FALSE(TMethodesBitSet::IsEmpty(TypeMots{0, 1 << 30}, 33));
  EXPECT_TRUE(TMethodesBitSet::IsEmpty(TypeMots{0, 1 << 30}, 32));
  EXPECT_FALSE(TMethodesBitSet::IsEqualTo(TypeMots{1u << 31}, TypeMots{0}, 1));

  // n = 0 touches nothing.
  TypeMots u{5};
  TMethodesBitSet::Clear(u, 0);
  EXPECT_EQ(u, TypeMots{5});
  EXPECT_TRUE(TMethodesBitSet::IsEmpty(u, 0));
}

TEST(LongSet, FillSetsExactlyTheInclusiveRange)
{
  struct TypeCas
  {
    Word Premier;
    Word Dernier;
  };
  const TypeCas cas[] = {{3, 2}, {0, 0}, {0, 31}, {31, 32}, {5, 70}, {32, 63}, {64, 95}, {95, 95}};
  for (const auto& c : cas)
  {
    TypeMots s{0xDEADBEEF, 0xDEADBEEF, 0xDEADBEEF};
    TMethodesBitSet::Fill(c.Premier, c.Dernier, s, 96);
    for (Word b = 0; b < 96; ++b)
      EXPECT_EQ(TMethodesBitSet::BitIsIncluded(b, s), b >= c.Premier && b <= c.Dernier)
        << "bit " << b << " de " << c.Premier << ".." << c.Dernier;
  }
}

TEST(LongSet, SingleBitsAcrossWords)
{
  TypeMots s(3, 0);
  for (Word b : {0, 31, 32, 63, 95})
    TMethodesBitSet::IncludeBit(b, s);
  EXPECT_EQ(s, (TypeMots{0x80000001u, 0x80000001u, 0x80000000u}));
  TMethodesBitSet::ExcludeBit(31, s);
  TMethodesBitSet::IncludeOrExcludeBit(false, 32, s);
  TMethodesBitSet::IncludeOrExcludeBit(true, 40, s);
  EXPECT_EQ(s, (TypeMots{1, 0x80000100u, 0x80000000u}));
  EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(40, s));
  EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(41, s));

  // The one-word form.
  Cardinal mot = 0;
  TMethodesBitSet::IncludeBit(4, mot);
  TMethodesBitSet::IncludeBit(31, mot);
  TMethodesBitSet::ExcludeBit(4, mot);
  EXPECT_EQ(mot, 0x80000000u);
  EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(31, mot));
}

TEST(LongSet, BinaryOperationsWordByWordAndInPlace)
{
  const TypeMots a{0b1100, 0xF0000000u, 7};
  const TypeMots b{0b1010, 0x10000001u, 7};
  struct TypeCas
  {
    const char* Nom;
    void (*Operation)(std::span<const Cardinal>, std::span<const Cardinal>, std::span<Cardinal>, Integer);
    TypeMots Attendu;
  };
  // n = 40: two words; the third word of the result is left as it was.
  const TypeCas cas[] = {
    {"union", TMethodesBitSet::DoUnionWith, {0b1110, 0xF0000001u, 99}},
    {"difference", TMethodesBitSet::SubstractWith, {0b0100, 0xE0000000u, 99}},
    {"intersection", TMethodesBitSet::DoIntersectionWith, {0b1000, 0x10000000u, 99}},
    {"xor", TMethodesBitSet::DoXORWith, {0b0110, 0xE0000001u, 99}},
  };
  for (const auto& c : cas)
  {
    TypeMots r{0, 0, 99};
    c.Operation(a, b, r, 40);
    EXPECT_EQ(r, c.Attendu) << c.Nom;
    // The result may be A itself.
    TypeMots enPlace = a;
    enPlace[2] = 99;
    c.Operation(enPlace, b, enPlace, 40);
    EXPECT_EQ(enPlace, c.Attendu) << c.Nom << " en place";
  }
}

TEST(LongSet, ComparisonsOfSets)
{
  const TypeMots a{0b0100, 0x100};
  const TypeMots b{0b0110, 0x300};
  EXPECT_TRUE(TMethodesBitSet::IsSubsetOf(a, b, 64));
  EXPECT_FALSE(TMethodesBitSet::IsSubsetOf(b, a, 64));
  EXPECT_TRUE(TMethodesBitSet::IsSubsetOf(b, a, 0));
  EXPECT_TRUE(TMethodesBitSet::IntersectWith(a, b, 64));
  EXPECT_FALSE(TMethodesBitSet::IntersectWith(TypeMots{1, 0}, TypeMots{2, 0}, 64));
  // The shared bit lies in the second word: n decides whether it is seen.
  EXPECT_TRUE(TMethodesBitSet::IntersectWith(TypeMots{1, 4}, TypeMots{2, 4}, 33));
  EXPECT_FALSE(TMethodesBitSet::IntersectWith(TypeMots{1, 4}, TypeMots{2, 4}, 32));
  EXPECT_TRUE(TMethodesBitSet::IsEqualTo(TypeMots{5, 1}, TypeMots{5, 2}, 32));
  EXPECT_FALSE(TMethodesBitSet::IsEqualTo(TypeMots{5, 1}, TypeMots{5, 2}, 33));
}

TEST(LongSet, FirstAndLastBitScanAllWords)
{
  struct TypeCas
  {
    TypeMots Mots;
    Integer Premier;
    Integer Dernier;
  };
  const TypeCas cas[] = {
    {{0, 0}, 0, 0},      // empty
    {{1, 0}, 0, 0},      // {0}: the same answers as empty
    {{0, 0x20}, 37, 37}, //
    {{0, 0x20, 0x40}, 37, 70},
    {{0x80000000u}, 31, 31},
    {{}, 0, 0},
  };
  for (const auto& c : cas)
  {
    EXPECT_EQ(TMethodesBitSet::FirstBit(c.Mots), c.Premier);
    EXPECT_EQ(TMethodesBitSet::LastBit(c.Mots), c.Dernier);
  }
}

TEST(LongSet, TraceDebugWritesRuns)
{
  const std::pair<BitSet, const char*> cas[] = {
    {BitSet{}, "[]"},
    {BitSet{4}, "[4]"},
    {BitSet{4, 5}, "[4..5]"},
    {BitSet{31}, "[31]"},
    {BitSet{0, 1, 2, 3, 5, 7, 8}, "[0..3,5,7..8]"},
    {TMethodesBitSet::CardinalEnBitSet(0xFFFFFFFFu), "[0..31]"},
    {BitSet{0, 30, 31}, "[0,30..31]"},
  };
  for (const auto& [ensemble, texte] : cas)
    EXPECT_EQ(U8(TMethodesBitSet::TraceDebug(ensemble)), texte);
}

TEST(LongSet, BitSetAndCardinalShareTheirBits)
{
  EXPECT_EQ(TMethodesBitSet::BitSetEnCardinal(BitSet{0, 31}), 2147483649u);
  EXPECT_EQ(TMethodesBitSet::CardinalEnBitSet(5), (BitSet{0, 2}));
  EXPECT_EQ(TMethodesBitSet::BitSetEnCardinal(TMethodesBitSet::CardinalEnBitSet(0x12345678u)), 0x12345678u);
  EXPECT_EQ(sizeof(BitSet), 4u);
  EXPECT_EQ(sizeof(TypeSmallSet), 1u);
}

TEST(LongSet, ArgumentsBeyondTheCallersWordsAreRangeErrors)
{
  TypeMots deux(2, 0);
  const TypeMots autres(2, 0);
  TypeMots un(1, 0);
  AttendreErreurEtendue([&] { TMethodesBitSet::IncludeBit(64, deux); }, "IncludeBit");
  AttendreErreurEtendue([&] { TMethodesBitSet::ExcludeBit(64, deux); }, "ExcludeBit");
  AttendreErreurEtendue([&] { TMethodesBitSet::IncludeOrExcludeBit(true, 64, deux); }, "IncludeOrExcludeBit");
  AttendreErreurEtendue([&] { TMethodesBitSet::BitIsIncluded(64, deux); }, "BitIsIncluded");
  AttendreErreurEtendue([&] { TMethodesBitSet::BitIsIncluded(0, TypeMots{}); }, "BitIsIncluded vide");
  AttendreErreurEtendue([&] { TMethodesBitSet::Clear(deux, 65); }, "Clear");
  AttendreErreurEtendue([&] { TMethodesBitSet::Clear(deux, -1); }, "Clear négatif");
  AttendreErreurEtendue([&] { TMethodesBitSet::IsEmpty(deux, 65); }, "IsEmpty");
  AttendreErreurEtendue([&] { TMethodesBitSet::BitCount(deux, 65); }, "BitCount");
  AttendreErreurEtendue([&] { TMethodesBitSet::IsEqualTo(deux, un, 33); }, "IsEqualTo, B court");
  AttendreErreurEtendue([&] { TMethodesBitSet::IsSubsetOf(un, deux, 33); }, "IsSubsetOf, A court");
  AttendreErreurEtendue([&] { TMethodesBitSet::IntersectWith(deux, un, 64); }, "IntersectWith");
  AttendreErreurEtendue([&] { TMethodesBitSet::DoUnionWith(deux, autres, un, 33); }, "DoUnionWith, résultat court");
  AttendreErreurEtendue([&] { TMethodesBitSet::DoXORWith(un, autres, deux, 33); }, "DoXORWith, A court");

  // A bad Fill changes nothing.
  TypeMots s{0xAAAAAAAAu, 0x55555555u};
  AttendreErreurEtendue([&] { TMethodesBitSet::Fill(0, 64, s, 64); }, "Fill dernier hors");
  AttendreErreurEtendue([&] { TMethodesBitSet::Fill(0, 3, s, 65); }, "Fill n hors");
  EXPECT_EQ(s, (TypeMots{0xAAAAAAAAu, 0x55555555u}));
  // An empty range needs no valid bit.
  TMethodesBitSet::Fill(500, 499, s, 64);
  EXPECT_EQ(s, (TypeMots{0, 0}));
}

TEST(EnsembleBits, SmallSetsBehaveAsSets)
{
  TypeSmallSet a{0, 3, 7};
  TypeSmallSet b{3, 4};
  EXPECT_EQ(a + b, (TypeSmallSet{0, 3, 4, 7}));
  EXPECT_EQ(a * b, (TypeSmallSet{3}));
  EXPECT_EQ(a - b, (TypeSmallSet{0, 7}));
  EXPECT_TRUE((TypeSmallSet{3}) <= b);
  EXPECT_FALSE(a <= b);
  EXPECT_EQ(a.NombreElements(), 3);
  EXPECT_EQ(a.Mots()[0], 0b10001001);
  a.Exclure(7);
  EXPECT_FALSE(a.Contient(7));
  EXPECT_FALSE(a.Contient(8));
  EXPECT_FALSE(a.Contient(-1));
  EXPECT_TRUE(TypeSmallSet{}.EstVide());

  AttendreErreurEtendue([&] { a.Inclure(8); }, "Inclure 8");
  AttendreErreurEtendue([&] { a.Exclure(-1); }, "Exclure -1");
  AttendreErreurEtendue([] { (void)BitSet{32}; }, "BitSet{32}");
  EXPECT_EQ(a, (TypeSmallSet{0, 3}));
}
