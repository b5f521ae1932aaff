#include "foundation/containers/Arithmetique.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {
constexpr Integer Max = 2147483647;
constexpr Integer MinNonUtilise = -2147483647 - 1;

// Bit-by-bit reflected CRC straight from the definition, no table.
Cardinal CrcReflechiParBits(const Byte* AOctets, std::size_t ATaille, Cardinal APolynome, Cardinal AInitial,
                            Cardinal AXorFinal)
{
  Cardinal crc = AInitial;
  for (std::size_t i = 0; i < ATaille; ++i)
  {
    crc ^= AOctets[i];
    for (int b = 0; b < 8; ++b)
      crc = (crc & 1) ? (crc >> 1) ^ APolynome : crc >> 1;
  }
  return crc ^ AXorFinal;
}

const char Chiffres[] = "123456789";
} // namespace

TEST(Arithmetique, SaturatingAdditionOn32Bits)
{
  struct TypeCas
  {
    Integer Valeur;
    Integer Increment;
    Integer Attendu;
    Boolean Deborde;
  };
  const TypeCas cas[] = {
    {2147483640, 10, Max, false},
    {2147483640, 7, Max, false}, // a sum of exactly +∞ is +∞
    {2147483640, 6, 2147483646, false},
    {-2147483640, -10, -2147483646, true},
    {-2147483640, -7, -2147483646, true}, // reaching -∞ exactly
    {-2147483640, -6, -2147483646, false},
    {-1, -2147483646, -2147483646, true},
    {0, -2147483646, -2147483646, false},
    {Max, -5, Max, false},
    {-Max, 5, -Max, true},
    {5, -Max, -Max, true},
    {5, Max, Max, false},
    {Max, -Max, Max, false}, // the value's infinity wins
    {-Max, Max, -Max, true},
    {100, -300, -200, false},
    {-100, 300, 200, false},
    {0, 0, 0, false},
  };
  for (const auto& c : cas)
  {
    Integer v = c.Valeur;
    EXPECT_EQ(TMethodesMathematique::IncrementerSansDebordement(v, c.Increment), c.Deborde)
      << c.Valeur << " + " << c.Increment;
    EXPECT_EQ(v, c.Attendu) << c.Valeur << " + " << c.Increment;
  }
}

TEST(Arithmetique, SaturatingAdditionOn16BitsAndTheInfiniteIncrementVariant)
{
  struct TypeCas
  {
    SmallInt Valeur;
    SmallInt Increment;
    SmallInt Attendu;
    Boolean Deborde;
    SmallInt AttenduDeborde; // DebordeSurAjout
    Boolean DebordeDeborde;
  };
  const TypeCas cas[] = {
    {32760, 10, 32767, false, 32767, false},
    {32760, 7, 32767, false, 32767, false},
    {-32760, -10, -32766, true, -32766, true},
    {-32760, -7, -32766, true, -32766, true},
    {-32760, -6, -32766, false, -32766, false},
    {32767, -5, 32767, false, 32767, false},
    {5, -32767, -32767, true, -32767, true},
    {-32767, 5, -32767, true, -32767, true},
    // Both infinite: the value stays, or the increment wins.
    {32767, -32767, 32767, false, -32767, true},
    {-32767, 32767, -32767, true, 32767, false},
    {5, 3, 8, false, 8, false},
  };
  for (const auto& c : cas)
  {
    SmallInt v = c.Valeur;
    EXPECT_EQ(TMethodesMathematique::IncrementerSansDebordement(v, c.Increment), c.Deborde)
      << c.Valeur << " + " << c.Increment;
    EXPECT_EQ(v, c.Attendu) << c.Valeur << " + " << c.Increment;
    SmallInt w = c.Valeur;
    EXPECT_EQ(TMethodesMathematique::DebordeSurAjout(w, c.Increment), c.DebordeDeborde)
      << c.Valeur << " + " << c.Increment;
    EXPECT_EQ(w, c.AttenduDeborde) << c.Valeur << " + " << c.Increment;
  }
}

TEST(Arithmetique, SaturatingProduct)
{
  struct TypeCas
  {
    Integer A;
    Integer B;
    Integer Attendu;
  };
  const TypeCas cas[] = {
    {65536, 65536, Max},
    {65536, -65536, -Max},
    {-65536, -65536, Max},
    {0, Max, 0},
    {0, -5, 0},
    {-3, 4, -12},
    {46340, 46340, 2147395600}, // the largest square that fits
    {46341, 46341, Max},
    {1, 2147483646, 2147483646},
    {1, Max, Max},
    {-1, -Max, Max},
    {Max, 0, 0},
    {-5, 0, 0},
    {2, MinNonUtilise, -Max},
    {MinNonUtilise, 2, -Max},
    {MinNonUtilise, -1, Max},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TMethodesMathematique::ProduitSansDebordement(c.A, c.B), c.Attendu) << c.A << " × " << c.B;
}

TEST(Arithmetique, PercentageTruncatesTowardsZero)
{
  struct TypeCas
  {
    Integer Valeur;
    Integer Multiplicateur;
    Integer Cent;
    Integer Attendu;
  };
  const TypeCas cas[] = {
    {7, 50, 100, 3},        {-7, 50, 100, -3},    {7, -50, 100, -3},
    {7, 50, -100, -3},      {200, 150, 100, 300}, {Max, Max, Max, Max}, // the product needs 62 bits
    {-Max, Max, Max, -Max},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TMethodesMathematique::PourcentageValeur(c.Valeur, c.Multiplicateur, c.Cent), c.Attendu);
  EXPECT_THROW(TMethodesMathematique::PourcentageValeur(7, 50, 0), EDivByZero);
  EXPECT_THROW(TMethodesMathematique::PourcentageValeur(Max, 2, 1), ERangeError);
}

TEST(Arithmetique, PrimesByTrialDivision)
{
  for (Cardinal n : {2u, 3u, 5u, 7u, 13u, 1u, 65521u, 4294967291u})
    EXPECT_TRUE(TMethodesMathematique::EstNombrePremier(n)) << n;
  for (Cardinal n : {0u, 4u, 9u, 15u, 25u, 65536u, 4294967295u, 65521u * 65521u})
    EXPECT_FALSE(TMethodesMathematique::EstNombrePremier(n)) << n;

  // Against a sieve; 1 is the one number the two disagree on.
  const Cardinal borne = 20000;
  std::vector<bool> compose(borne, false);
  for (Cardinal i = 2; i * i < borne; ++i)
    if (!compose[i])
      for (Cardinal j = i * i; j < borne; j += i)
        compose[j] = true;
  for (Cardinal n = 2; n < borne; ++n)
    ASSERT_EQ(TMethodesMathematique::EstNombrePremier(n), !compose[n]) << n;
}

TEST(Arithmetique, IntegerPartTowardsMinusInfinityWithTolerance)
{
  const std::pair<Double, Integer> cas[] = {
    {2147483647.0, Max},
    {2147483647.5, Max},
    {1e300, Max},
    {std::numeric_limits<Double>::infinity(), Max},
    {-2147483647.0, -Max},
    {-2147483647.5, -Max},
    {-std::numeric_limits<Double>::infinity(), -Max},
    {2.9999999999999996, 3}, // within the tolerance of 3
    {2.999999, 2},
    {1000000.9999999, 1000001}, // the tolerance grows with the value
    {2.5, 2},
    {-2.5, -3},
    {-1e-13, 0},
    {0.0, 0},
    {-0.0, 0},
    {2147483646.5, 2147483646},
  };
  for (const auto& [reel, attendu] : cas)
    EXPECT_EQ(TMethodesMathematique::PartieEntiere(reel), attendu) << reel;
  EXPECT_THROW(TMethodesMathematique::PartieEntiere(std::nan("")), EInvalidOp);
}

TEST(Arithmetique, RoundingsAtHalvesAndBelowZero)
{
  struct TypeCas
  {
    Double Reel;
    Integer ParDefaut;
    Integer AuPlusProche;
    Integer ParExces;
  };
  const TypeCas cas[] = {
    {2.5, 2, 3, 3},   {-2.5, -3, -2, -2}, {3.5, 3, 4, 4},        {-3.5, -4, -3, -3},        {0.5, 0, 1, 1},
    {-0.5, -1, 0, 0}, {2.1, 2, 2, 3},     {-2.1, -3, -2, -2},    {2.49, 2, 2, 3},           {-2.51, -3, -3, -2},
    {2.0, 2, 2, 2},   {-2.0, -2, -2, -2}, {1e12, Max, Max, Max}, {-1e12, -Max, -Max, -Max},
  };
  for (const auto& c : cas)
  {
    EXPECT_EQ(TMethodesMathematique::ReelEnEntier(c.Reel, ArrondiParDefaut), c.ParDefaut) << c.Reel;
    EXPECT_EQ(TMethodesMathematique::ReelEnEntier(c.Reel, ArrondiAuPlusProche), c.AuPlusProche) << c.Reel;
    EXPECT_EQ(TMethodesMathematique::ReelEnEntier(c.Reel, ArrondiParExces), c.ParExces) << c.Reel;
  }
}

TEST(Arithmetique, InfinitiesBecomeRealInfinities)
{
  EXPECT_EQ(TMethodesMathematique::EntierEnReel(Max), std::numeric_limits<Double>::infinity());
  EXPECT_EQ(TMethodesMathematique::EntierEnReel(-Max), -std::numeric_limits<Double>::infinity());
  EXPECT_EQ(TMethodesMathematique::EntierEnReel(2147483646), 2147483646.0);
  EXPECT_EQ(TMethodesMathematique::EntierEnReel(-5), -5.0);
  EXPECT_EQ(TMethodesMathematique::EntierEnReel(MinNonUtilise), -2147483648.0);
}

TEST(Arithmetique, ChecksumKnownAnswers)
{
  // Published check values: CRC-16/ARC, and the standard CRC-32 that
  // validates the reference below.
  EXPECT_EQ(TMethodesMathematique::Crc16(Chiffres, 9), 0xBB3D);
  const Byte* octets = reinterpret_cast<const Byte*>(Chiffres);
  ASSERT_EQ(CrcReflechiParBits(octets, 9, 0xEDB88320u, 0xFFFFFFFFu, 0xFFFFFFFFu), 0xCBF43926u);
  // This program's CRC-32 starts from 0 and is not inverted at the end.
  EXPECT_EQ(TMethodesMathematique::Crc32(Chiffres, 9), 0x2DFD2D88u);
  EXPECT_EQ(CrcReflechiParBits(octets, 9, 0xEDB88320u, 0, 0), 0x2DFD2D88u);
  EXPECT_EQ(TMethodesMathematique::Crc32(Chiffres, 0), 0u);
  EXPECT_EQ(TMethodesMathematique::Crc16(Chiffres, 0), 0u);
}

TEST(Arithmetique, ChecksumsAgreeWithABitwiseReference)
{
  std::mt19937 alea(5);
  for (std::size_t taille : {1u, 2u, 3u, 17u, 256u, 1000u})
  {
    std::vector<Byte> octets(taille);
    for (auto& o : octets)
      o = static_cast<Byte>(alea());
    EXPECT_EQ(TMethodesMathematique::Crc32(octets.data(), taille),
              CrcReflechiParBits(octets.data(), taille, 0xEDB88320u, 0, 0));
    EXPECT_EQ(TMethodesMathematique::Crc16(octets.data(), taille),
              CrcReflechiParBits(octets.data(), taille, 0xA001u, 0, 0));
  }
}

TEST(Arithmetique, StringChecksumIsOverLittleEndianCodeUnits)
{
  const String texte = u"Aé€\U0001F600";
  std::vector<Byte> octets;
  for (Char c : texte)
  {
    octets.push_back(static_cast<Byte>(c & 0xFF));
    octets.push_back(static_cast<Byte>(c >> 8));
  }
  EXPECT_EQ(octets.size(), 10u);
  EXPECT_EQ(TMethodesMathematique::Crc32(texte), CrcReflechiParBits(octets.data(), octets.size(), 0xEDB88320u, 0, 0));
  // "A" alone is the bytes 41 00.
  const Byte a[] = {0x41, 0x00};
  EXPECT_EQ(TMethodesMathematique::Crc32(u"A"), TMethodesMathematique::Crc32(a, 2));
  EXPECT_EQ(TMethodesMathematique::Crc32(u""), 0u);
}

TEST(Arithmetique, CountingSetBits)
{
  TypeByteSet ensemble{0, 7, 8, 100, 255};
  EXPECT_EQ(sizeof(ensemble), 32u);
  EXPECT_EQ(TMethodesMathematique::CompterElements(&ensemble, sizeof(ensemble)), 5);
  const Cardinal mot = 0xFFFFFFFFu;
  EXPECT_EQ(TMethodesMathematique::CompterElements(&mot, 4), 32);
  EXPECT_EQ(TMethodesMathematique::CompterElements(&mot, 1), 8);
  EXPECT_EQ(TMethodesMathematique::CompterElements(&mot, 0), 0);
}

TEST(Arithmetique, FlooredDivision)
{
  struct TypeCas
  {
    Integer Num;
    Integer Denom;
    Integer Div;
    Integer Mod;
  };
  const TypeCas cas[] = {
    {-7, 2, -4, 1},
    {7, 2, 3, 1},
    {-8, 2, -4, 0},
    {-1, 3, -1, 2},
    {0, 5, 0, 0},
    {7, -2, -3, 1},
    {-7, -2, 2, -3}, // a negative numerator is adjusted whatever the divisor's sign
    {MinNonUtilise, 2, -1073741824, 0},
    {MinNonUtilise, 3, -715827883, 1},
  };
  for (const auto& c : cas)
  {
    EXPECT_EQ(TMethodesMathematique::DivExact(c.Num, c.Denom), c.Div) << c.Num << " / " << c.Denom;
    Integer d = 0;
    Integer m = 0;
    TMethodesMathematique::DivModExact(c.Num, c.Denom, d, m);
    EXPECT_EQ(d, c.Div) << c.Num << " / " << c.Denom;
    EXPECT_EQ(m, c.Mod) << c.Num << " / " << c.Denom;
    EXPECT_EQ(Int64{d} * c.Denom + m, c.Num);
  }
  Integer d = 0;
  Integer m = 0;
  EXPECT_THROW(TMethodesMathematique::DivExact(5, 0), EDivByZero);
  EXPECT_THROW(TMethodesMathematique::DivModExact(5, 0, d, m), EDivByZero);
  EXPECT_THROW(TMethodesMathematique::DivExact(MinNonUtilise, -1), EIntOverflow);
  // The quotient fits but the adjusted remainder does not.
  EXPECT_EQ(TMethodesMathematique::DivExact(-5, MinNonUtilise), -1);
  EXPECT_THROW(TMethodesMathematique::DivModExact(-5, MinNonUtilise, d, m), EIntOverflow);
}

TEST(Arithmetique, ExtendedConversionsReportWhatTheyLose)
{
  EXPECT_EQ(ExtendedEnDouble(0.5L), 0.5);
  EXPECT_EQ(ExtendedEnSingle(-0.25L), -0.25f);
  EXPECT_EQ(ExtendedEnDouble(std::numeric_limits<long double>::infinity()), std::numeric_limits<Double>::infinity());
  EXPECT_EQ(ExtendedEnSingle(16777216.0L), 16777216.0f);

  EXPECT_THROW(ExtendedEnDouble(1e400L), EOverflow);
  EXPECT_THROW(ExtendedEnDouble(1e-400L), EUnderflow);
  EXPECT_THROW(ExtendedEnDouble(0.1L), EInexactResult);
  EXPECT_THROW(ExtendedEnSingle(1e39L), EOverflow);
  EXPECT_THROW(ExtendedEnSingle(1e-50L), EUnderflow);
  EXPECT_THROW(ExtendedEnSingle(16777217.0L), EInexactResult);
  EXPECT_THROW(ExtendedEnSingle(0.1L), EMathError);

  // The caller's status flags come back as they were, raised or not.
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_THROW(ExtendedEnDouble(0.1L), EInexactResult);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
  std::feraiseexcept(FE_DIVBYZERO);
  ExtendedEnDouble(2.0L);
  EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(Arithmetique, DelayWindowSurvivesAWrappedCounter)
{
  struct TypeCas
  {
    Cardinal Maintenant;
    Cardinal Debut;
    Cardinal Delai;
    Boolean Attendu;
  };
  const TypeCas cas[] = {
    {1200, 1000, 250, true},   {1250, 1000, 250, true},        {1300, 1000, 250, false},         {1300, 1000, 0, true},
    {0xFFFFFFFFu, 0, 0, true}, {0x50, 0xFFFFFFF0u, 250, true}, {0x200, 0xFFFFFFF0u, 250, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(DelaiNonEcoule(c.Maintenant, c.Debut, c.Delai), c.Attendu) << c.Maintenant << " " << c.Debut;
}

TEST(Arithmetique, GreatestCommonDivisor)
{
  EXPECT_EQ(PGCD(12, 0), 12u);
  EXPECT_EQ(PGCD(0, 12), 12u);
  EXPECT_EQ(PGCD(0, 0), 0u);
  EXPECT_EQ(PGCD(1, 4294967295u), 1u);
  EXPECT_EQ(PGCD(4294967295u, 1), 1u);
  EXPECT_EQ(PGCD(0x80000000u, 0xC0000000u), 0x40000000u);
  std::mt19937 alea(3);
  for (int i = 0; i < 2000; ++i)
  {
    // Shared factors of 2 and odd factors alike.
    const Cardinal commun = (alea() % 64 + 1) << (alea() % 6);
    const Cardinal a = commun * (alea() % 60000);
    const Cardinal b = commun * (alea() % 60000);
    ASSERT_EQ(PGCD(a, b), std::gcd(a, b)) << a << " " << b;
  }
}

TEST(Arithmetique, FractionsWithAnInfiniteState)
{
  struct TypeCas
  {
    TypeFraction A;
    TypeFraction B;
    TypeFraction Attendu;
  };
  const TypeCas cas[] = {
    {{1, 2}, {1, 3}, {5, 6}},  {{1, 4}, {1, 4}, {2, 4}}, // not reduced
    {{3, 0}, {1, 2}, {3, 0}},  {{1, 2}, {-3, 0}, {-3, 0}}, {{3, 0}, {-5, 0}, {-2, 0}},
    {{1, 6}, {1, 4}, {5, 12}}, {{-1, 2}, {1, 3}, {-1, 6}},
  };
  for (const auto& c : cas)
  {
    const TypeFraction r = AdditionnerFractions(c.A, c.B);
    EXPECT_EQ(r.Numerateur, c.Attendu.Numerateur);
    EXPECT_EQ(r.Denominateur, c.Attendu.Denominateur);
  }
  EXPECT_THROW(AdditionnerFractions({Max, 1}, {1, 1}), EIntOverflow);
  EXPECT_THROW(AdditionnerFractions({1, 65536}, {1, 65537}), EIntOverflow);
  EXPECT_THROW(AdditionnerFractions({Max, 0}, {1, 0}), EIntOverflow);

  EXPECT_EQ(FractionEnReel({3, 0}), 0.0L);
  EXPECT_EQ(FractionEnReel({1, 4}), 0.25L);
  EXPECT_EQ(FractionEnReel({-1, 3}), -1.0L / 3.0L);
}

TEST(Arithmetique, ArgumentListsAndTheirText)
{
  EXPECT_EQ(TableauOuvertVersCardinalDynArray({1, 4294967295u}), (TCardinalDynArray{1, 4294967295u}));
  EXPECT_TRUE(TableauOuvertVersCardinalDynArray({}).empty());
  EXPECT_EQ(TableauOuvertVersDynArray({-1, 2}), (TIntegerDynArray{-1, 2}));
  EXPECT_EQ(TableauOuvertVersDynArray({String(u"a"), String(u"bé")}), (TStringDynArray{u"a", u"bé"}));
  EXPECT_EQ(TableauOuvertVersDynArray({Byte{1}, Byte{255}}), (TByteDynArray{1, 255}));

  EXPECT_EQ(U8(TableauCardinalEnTexte(TCardinalDynArray{1, 4294967295u})), "1, 4294967295");
  EXPECT_EQ(U8(TableauCardinalEnTexte(TCardinalDynArray{7})), "7");
  EXPECT_EQ(U8(TableauCardinalEnTexte({})), "");

  Cardinal c1 = 1, c2 = 2;
  TMethodesMathematique::Permuter(c1, c2);
  EXPECT_EQ(c1, 2u);
  EXPECT_EQ(c2, 1u);
  Integer i1 = -1, i2 = 5;
  TMethodesMathematique::Permuter(i1, i2);
  EXPECT_EQ(i1, 5);
  EXPECT_EQ(i2, -1);
}
