#include "foundation/runtime/Format.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <cfloat>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {
struct TCas
{
  String Format;
  String Attendu;
  std::function<String()> Appel;
};

// The arguments are kept by value so that the call can run later.
template <typename... A>
TCas Cas(String attendu, String format, A... arguments)
{
  return {format, attendu, [format, arguments...] { return Format(format, {TVarRec(arguments)...}); }};
}

constexpr Char Nbsp = u'\u00A0';

// Restores the French settings whatever a test did to them.
class FormatSeparateurs : public ::testing::Test
{
protected:
  void TearDown() override { FormatSettings = TFormatSettings{}; }
};

XI_DECLARER_RS(RS_Essai_S, u"Essai %0:s");

bool TraductionFautive(const TChaineRessource& chaine, String& traduction)
{
  if (std::string_view(chaine.Nom) == "RS_FormatIncorrect_S")
  {
    traduction = u"Bad format %0:z";
    return true;
  }
  return false;
}
} // namespace

TEST(Format, TableOfPlaceholders)
{
  const Int64 moinsUn64 = -1;
  const std::vector<TCas> cas = {
    // Integers, width, precision, justification.
    Cas(u"42", u"%d", 42),
    Cas(u"-42", u"%d", -42),
    Cas(u"[    42 ] ", u"[ %5d ] ", 42),
    Cas(u"42   |", u"%-5d|", 42),
    Cas(u"-00012", u"%.5d", -12),
    Cas(u"    -012", u"%8.3d", -12),
    Cas(u"123456", u"%.3d", 123456),
    Cas(u"0", u"%.0d", 0),
    Cas(u"-2147483648", u"%d", std::numeric_limits<Integer>::min()),
    Cas(u"-9223372036854775808", u"%d", std::numeric_limits<Int64>::min()),
    Cas(u"4000000000", u"%d", 4000000000u),
    Cas(u"18446744073709551615", u"%d", std::numeric_limits<UInt64>::max()),
    Cas(u"7", u"%d", Byte(7)),
    Cas(u"-7", u"%d", ShortInt(-7)),
    // Unsigned: a negative value as the unsigned of its width.
    Cas(u"4294967295", u"%u", -1),
    Cas(u"18446744073709551615", u"%u", moinsUn64),
    Cas(u"007", u"%.3u", 7),
    // Hexadecimal at 32 and 64 bits.
    Cas(u"FFFFFFFF", u"%x", -1),
    Cas(u"FFFFFFFFFFFFFFFF", u"%x", moinsUn64),
    Cas(u"FFFFFFFF", u"%x", 0xFFFFFFFFu),
    Cas(u"00FF", u"%.4x", 255),
    Cas(u"(0x80004002) : Pas d'interface", u"(0x%0:.8x) : %1:s", E_NOINTERFACE, u"Pas d'interface"),
    Cas(u"(0x00000005) : Accès refusé", u"(0x%0:.8x) : %1:s", 5, String(u"Accès refusé")),
    // Indexes move the cursor; stars take values from the arguments.
    Cas(u"b a", u"%1:s %0:s", u"a", u"b"),
    Cas(u"b c", u"%1:s %s", u"a", u"b", u"c"),
    Cas(u"a-a", u"%0:s-%0:s", u"a"),
    Cas(u"   42", u"%*d", 5, 42),
    Cas(u"42   |", u"%-*d|", 5, 42),
    Cas(u"   3,142", u"%*.*f", 8, 3, 3.14159),
    Cas(u"y", u"%*:s", 2, u"x", u"y"),
    Cas(u"   ab|", u"%0:5s|", u"ab"),
    Cas(u"ab   |", u"%0:-5s|", u"ab"),
    Cas(u"5", u"%*d", Int64(0), 5),
    // Percent.
    Cas(u"%", u"%%"),
    Cas(u"5% de 10", u"%d%% de %d", 5, 10),
    Cas(u"sans argument", u"sans argument"),
    // Strings and characters.
    Cas(u"abc", u"%.3s", u"abcdef"),
    Cas(u"abcdef", u"%2s", u"abcdef"),
    Cas(u"é", u"%s", u'é'),
    Cas(u"  é", u"%3s", u'é'),
    Cas(u"[]", u"[%s]", static_cast<const Char*>(nullptr)),
    Cas(u"vue", u"%s", StringView(u"vue")),
    Cas(u"Doublons non autorisés", u"%s", RS_DoublonsNonAutorises),
    Cas(u"X", u"%S", u"X"),
    // Fixed: precision is decimals, rounded half away from zero.
    Cas(u"3,14", u"%f", 3.14159),
    Cas(u"3", u"%.0f", 2.5),
    Cas(u"-3", u"%.0f", -2.5),
    Cas(u"0,13", u"%.2f", 0.125),
    Cas(u"0,01", u"%.2f", 0.006),
    Cas(u"1000,00", u"%.2f", 999.999),
    Cas(u"0,000", u"%.3f", -0.0004),
    Cas(u"0,00", u"%f", -0.0),
    Cas(u"0,3333333333", u"%.10f", 1.0 / 3),
    Cas(u"  -1,5", u"%6.1f", -1.5),
    Cas(u"2,50", u"%f", 2.5f),
    Cas(u"1E020", u"%f", 1e20),
    // Number and currency: thousands separators.
    Cas(String(u"1") + Nbsp + u"234" + Nbsp + u"567,89", u"%n", 1234567.891),
    Cas(String(u"-1") + Nbsp + u"234,50", u"%n", -1234.5),
    Cas(String(u"1") + Nbsp + u"000", u"%.0n", 999.5),
    Cas(u"123,00", u"%n", 123.0),
    Cas(u"999" + String(1, Nbsp) + u"999,00", u"%n", 999999.0),
    Cas(String(u"1") + Nbsp + u"234,50 €", u"%m", 1234.5),
    Cas(u"-3,00 €", u"%m", -3.0),
    Cas(u"12 €", u"%.0m", 12.4),
    // Scientific: precision significant digits, signed 3-digit exponent.
    Cas(u"1,00000000000000E+000", u"%e", 1.0),
    Cas(u"1,00000000000000E+003", u"%e", 1000.0),
    Cas(u"-1,23E+004", u"%.3e", -12345.678),
    Cas(u"1E-004", u"%.1e", 0.000123),
    Cas(u"1,0E+001", u"%.2e", 9.999),
    Cas(u"0,00000000000000E+000", u"%e", 0.0),
    Cas(u"1,79769313486232E+308", u"%e", DBL_MAX),
    // General: shortest form, scientific at the precision or below 1E-5.
    Cas(u"0,1", u"%g", 0.1),
    Cas(u"100", u"%g", 100.0),
    Cas(u"-2,5", u"%g", -2.5),
    Cas(u"123456789012345", u"%g", 123456789012345.0),
    Cas(u"1E015", u"%g", 1e15),
    Cas(u"1E015", u"%g", 999999999999999.9),
    Cas(u"0,00001", u"%g", 1e-5),
    Cas(u"9E-006", u"%g", 9e-6),
    Cas(u"1,23E003", u"%.3g", 1234.5),
    Cas(u"0,000123", u"%.3g", 0.00012345),
    Cas(u"0", u"%g", 0.0),
    // Non-finite values.
    Cas(u"   INF", u"%6f", std::numeric_limits<Double>::infinity()),
    Cas(u"-INF", u"%g", -std::numeric_limits<Double>::infinity()),
    Cas(u"NAN", u"%e", std::numeric_limits<Double>::quiet_NaN()),
    Cas(u"INF", u"%m", std::numeric_limits<Double>::infinity()),
    // Pointers.
    Cas(u"0000000000001234", u"%p", reinterpret_cast<const void*>(std::uintptr_t{0x1234})),
    Cas(u"0000000000000000", u"%p", nullptr),
    Cas(u"  00000000DEADBEEF", u"%18p", reinterpret_cast<const void*>(std::uintptr_t{0xDEADBEEF})),
  };
  for (const TCas& c : cas)
  {
    String obtenu;
    EXPECT_NO_THROW(obtenu = c.Appel()) << U8(c.Format);
    EXPECT_EQ(U8(obtenu), U8(c.Attendu)) << "format " << U8(c.Format);
  }
}

TEST(Format, MalformedFormatsAndKindMismatchesRaiseConvertError)
{
  const std::vector<TCas> cas = {
    // Malformed.
    Cas(u"", u"%"),
    Cas(u"", u"abc %", 1),
    Cas(u"", u"%5", 1),
    Cas(u"", u"%5.", 1),
    Cas(u"", u"%-", 1),
    Cas(u"", u"%z", 1),
    Cas(u"", u"%:d", 1),
    Cas(u"", u"%5-d", 1),
    Cas(u"", u"%1:", 1),
    Cas(u"", u"%99999999999d", 1),
    Cas(u"", u"%.99999999999d", 1),
    // Missing arguments, including after an index.
    Cas(u"", u"%d"),
    Cas(u"", u"%s %s", u"a"),
    Cas(u"", u"%2:d", 1, 2),
    Cas(u"", u"%1:d %d", 1, 2),
    Cas(u"", u"%*d", 5),
    // Kinds.
    Cas(u"", u"%d", 1.5),
    Cas(u"", u"%d", u"1"),
    Cas(u"", u"%d", true),
    Cas(u"", u"%d", u'1'),
    Cas(u"", u"%u", nullptr),
    Cas(u"", u"%x", 2.0),
    Cas(u"", u"%s", true),
    Cas(u"", u"%s", 5),
    Cas(u"", u"%s", 5.0),
    Cas(u"", u"%f", 5),
    Cas(u"", u"%g", u"5"),
    Cas(u"", u"%p", 5),
    Cas(u"", u"%*d", u"x", 5),
    Cas(u"", u"%*d", -1, 5),
    Cas(u"", u"%.*f", 1.0, 5.0),
    Cas(u"", u"%*:d", 4000000000u, 5),
  };
  for (const TCas& c : cas)
    EXPECT_THROW(c.Appel(), EConvertError) << U8(c.Format);
}

TEST(Format, ErrorMessageNamesTheWholeFormat)
{
  try
  {
    Format(u"Total %d €", {u"x"});
    FAIL() << "aucune exception";
  }
  catch (const EConvertError& e)
  {
    EXPECT_EQ(U8(e.Message()), "Format 'Total %d €' incorrect ou incompatible avec l'argument");
  }
}

TEST(Format, FaultyTranslationOfTheErrorMessageFallsBackToFrench)
{
  DefinirTraductionRessources(&TraductionFautive);
  String message;
  try
  {
    Format(u"%d", {});
  }
  catch (const EConvertError& e)
  {
    message = e.Message();
  }
  DefinirTraductionRessources(nullptr);
  EXPECT_EQ(U8(message), "Format '%d' incorrect ou incompatible avec l'argument");
}

TEST(Format, ResourceStringsAsFormatAndAsArgument)
{
  EXPECT_EQ(U8(Format(RS_IndexListeHorsLimites_D, {5})), "Index de liste hors limites (5)");
  EXPECT_EQ(U8(Format(RS_Essai_S, {RS_InterfaceNonSupportee})), "Essai Interface non supportée");
}

TEST(Format, CopiedArgumentKeepsItsLoadedText)
{
  std::vector<TVarRec> copies;
  {
    TVarRec original(RS_PileDesequilibree);
    copies.push_back(original);
  }
  EXPECT_EQ(U8(copies[0].Chaine()), "Opération en file d'attente ou pile déséquilibrée");
}

TEST(Format, ArgumentKinds)
{
  EXPECT_EQ(TVarRec(Cardinal{5}).Genre(), TVarRec::TGenre::Integer);
  EXPECT_EQ(TVarRec(Cardinal{0x80000000u}).Genre(), TVarRec::TGenre::Int64);
  EXPECT_EQ(TVarRec(Int64{1}).Genre(), TVarRec::TGenre::Int64);
  EXPECT_EQ(TVarRec(UInt64{1}).Genre(), TVarRec::TGenre::Int64);
  EXPECT_EQ(TVarRec(std::numeric_limits<UInt64>::max()).Genre(), TVarRec::TGenre::UInt64);
  EXPECT_EQ(TVarRec(Word{65535}).Genre(), TVarRec::TGenre::Integer);
  EXPECT_EQ(TVarRec(true).Genre(), TVarRec::TGenre::Boolean);
  EXPECT_EQ(TVarRec(u'a').Genre(), TVarRec::TGenre::Char);
  EXPECT_EQ(TVarRec(1.5f).Genre(), TVarRec::TGenre::Flottant);
  EXPECT_EQ(TVarRec(u"a").Genre(), TVarRec::TGenre::Chaine);
  int entier = 0;
  EXPECT_EQ(TVarRec(&entier).Genre(), TVarRec::TGenre::Pointeur);
  static_assert(!std::is_constructible_v<TVarRec, const char*>);
  static_assert(!std::is_constructible_v<TVarRec, char>);
}

TEST_F(FormatSeparateurs, FloatsFollowTheSettings)
{
  FormatSettings.DecimalSeparator = u'.';
  FormatSettings.ThousandSeparator = u',';
  FormatSettings.CurrencyString = u"$";
  EXPECT_EQ(U8(Format(u"%n|%m|%f|%e|%g", {1234.5, 1234.5, 0.5, 1.0, 0.25})),
            "1,234.50|1,234.50 $|0.50|1.00000000000000E+000|0.25");
  EXPECT_EQ(U8(FloatToStr(1.5)), "1.5");
}

TEST(Format, DefaultSettingsAreFrench)
{
  EXPECT_EQ(FormatSettings.DecimalSeparator, u',');
  EXPECT_EQ(FormatSettings.ThousandSeparator, u'\u00A0');
  EXPECT_EQ(U8(FormatSettings.CurrencyString), "€");
}

TEST(ConversionEntiers, IntToStrAtTheLimits)
{
  EXPECT_EQ(U8(IntToStr(std::numeric_limits<Integer>::min())), "-2147483648");
  EXPECT_EQ(U8(IntToStr(std::numeric_limits<Integer>::max())), "2147483647");
  EXPECT_EQ(U8(IntToStr(std::numeric_limits<Int64>::max())), "9223372036854775807");
  EXPECT_EQ(U8(IntToStr(std::numeric_limits<Int64>::min())), "-9223372036854775808");
  EXPECT_EQ(U8(IntToStr(std::numeric_limits<Cardinal>::max())), "4294967295");
  EXPECT_EQ(U8(IntToStr(std::numeric_limits<UInt64>::max())), "18446744073709551615");
  EXPECT_EQ(U8(IntToStr(0)), "0");
}

TEST(ConversionEntiers, IntToHexPadsAndShowsTheWidth)
{
  EXPECT_EQ(U8(IntToHex(255, 4)), "00FF");
  EXPECT_EQ(U8(IntToHex(0x12345, 2)), "12345");
  EXPECT_EQ(U8(IntToHex(0, 0)), "0");
  EXPECT_EQ(U8(IntToHex(-1, 1)), "FFFFFFFF");
  EXPECT_EQ(U8(IntToHex(Int64{-1}, 1)), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(U8(IntToHex(Cardinal{0xABCu}, 8)), "00000ABC");
  EXPECT_EQ(U8(IntToHex(std::numeric_limits<UInt64>::max(), 0)), "FFFFFFFFFFFFFFFF");
}

TEST(ConversionEntiers, StrToIntReadsTheWholeText)
{
  struct
  {
    const char16_t* Texte;
    Integer Attendu;
  } const valides[] = {
    {u"0", 0},
    {u"42", 42},
    {u"+7", 7},
    {u"-7", -7},
    {u"  42", 42},
    {u"007", 7},
    {u"2147483647", 2147483647},
    {u"-2147483648", std::numeric_limits<Integer>::min()},
    {u"$FF", 255},
    {u"0x1f", 31},
    {u"$FFFFFFFF", -1},
    {u"-$10", -16},
  };
  for (const auto& v : valides)
  {
    EXPECT_EQ(StrToInt(v.Texte), v.Attendu) << U8(v.Texte);
    EXPECT_EQ(StrToIntDef(v.Texte, 99), v.Attendu) << U8(v.Texte);
  }

  const char16_t* const invalides[] = {
    u"",
    u" ",
    u"-",
    u"+",
    u"$",
    u"0x",
    u"12abc",
    u"42 ",
    u"4 2",
    u"1.5",
    u"1,5",
    u"2147483648",
    u"-2147483649",
    u"99999999999999999999",
    u"$100000000",
    u"FF",
    u"--1",
    u"\u0661\u0662",
    u"1\u00A0000",
  };
  for (const char16_t* t : invalides)
  {
    EXPECT_THROW(StrToInt(t), EConvertError) << U8(t);
    EXPECT_EQ(StrToIntDef(t, 99), 99) << U8(t);
  }
}

TEST(ConversionEntiers, StrToIntMessageQuotesTheText)
{
  try
  {
    StrToInt(u"12abc");
    FAIL() << "aucune exception";
  }
  catch (const EConvertError& e)
  {
    EXPECT_EQ(U8(e.Message()), "'12abc' n'est pas une valeur entière correcte");
  }
}

TEST(ConversionFlottants, FloatToStrIsGeneralWith15Digits)
{
  EXPECT_EQ(U8(FloatToStr(0.1)), "0,1");
  EXPECT_EQ(U8(FloatToStr(100.0)), "100");
  EXPECT_EQ(U8(FloatToStr(-0.0)), "0");
  EXPECT_EQ(U8(FloatToStr(1.0 / 3)), "0,333333333333333");
  EXPECT_EQ(U8(FloatToStr(2.0 / 3)), "0,666666666666667");
  EXPECT_EQ(U8(FloatToStr(1e20)), "1E20");
  EXPECT_EQ(U8(FloatToStr(1.5e-7)), "1,5E-7");
  EXPECT_EQ(U8(FloatToStr(DBL_MAX)), "1,79769313486232E308");
  EXPECT_EQ(U8(FloatToStr(-123.456)), "-123,456");
}
