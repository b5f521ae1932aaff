// Text formatting of the run-time library: Format with its placeholders
// "%[index:][-][width][.precision]type", the number formatting settings of
// the user, and the small integer and float conversions built on them.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

XI_DECLARER_RS(RS_ValeurEntiereIncorrecte_S, u"'%0:s' n'est pas une valeur entière correcte");

// The separators and symbol numbers are written with. The defaults are the
// French user's; nothing else changes them behind the program's back.
struct TFormatSettings
{
  Char DecimalSeparator = u',';
  Char ThousandSeparator = u'\u00A0';
  String CurrencyString = u"\u20AC";
};

// clang (14, which builds the fuzz programs) cannot evaluate the standard
// library's short strings at compile time; GCC builds the program and checks
// that the settings are constant-initialised.
#if defined(__clang__)
#define XI_CONSTINIT_REGLAGES
#else
#define XI_CONSTINIT_REGLAGES constinit
#endif

extern XI_CONSTINIT_REGLAGES TFormatSettings FormatSettings;

// One argument of a Format call. It refers to the caller's text rather than
// copying it, so it lives only as long as the call's argument list.
class TVarRec
{
public:
  // Integers keep their width: "%x" of -1 depends on it. An unsigned value
  // that does not fit the signed type of its width moves up to the next kind.
  enum class TGenre : Byte
  {
    Integer,
    Int64,
    UInt64,
    Boolean,
    Flottant,
    Char,
    Chaine,
    Pointeur
  };

  template <typename T>
  static constexpr bool EstCaractere = std::is_same_v<T, char> || std::is_same_v<T, wchar_t> ||
                                       std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
                                       std::is_same_v<T, char32_t>;

  template <std::integral T>
  requires(!std::is_same_v<T, bool> && !EstCaractere<T>) TVarRec(T valeur)
  {
    if constexpr (std::is_signed_v<T>)
    {
      FGenre = sizeof(T) <= 4 ? TGenre::Integer : TGenre::Int64;
      FEntier = static_cast<Int64>(valeur);
    }
    else
    {
      const UInt64 v = valeur;
      if (sizeof(T) <= 4 && v <= 0x7FFFFFFFu)
        FGenre = TGenre::Integer;
      else if (v <= 0x7FFFFFFFFFFFFFFFu)
        FGenre = TGenre::Int64;
      else
        FGenre = TGenre::UInt64;
      FEntier = static_cast<Int64>(v);
    }
  }

  // Floating point: one template so that no enumeration slips in as a float.
  template <std::floating_point T>
  TVarRec(T valeur) : FGenre(TGenre::Flottant), FFlottant(static_cast<Double>(valeur))
  {
  }

  TVarRec(bool valeur) : FGenre(TGenre::Boolean), FEntier(valeur ? 1 : 0) {}
  TVarRec(Char valeur) : FGenre(TGenre::Char), FEntier(valeur) {}
  TVarRec(const String& valeur) : FGenre(TGenre::Chaine), FChaine(valeur) {}
  TVarRec(StringView valeur) : FGenre(TGenre::Chaine), FChaine(valeur) {}
  // A null text formats as an empty one.
  TVarRec(const Char* valeur) : FGenre(TGenre::Chaine), FChaine(valeur ? StringView(valeur) : StringView()) {}
  // The text in the interface's language is loaded here and held by the
  // argument itself.
  TVarRec(const TChaineRessource& valeur)
    : FGenre(TGenre::Chaine), FChargee(valeur.Charger()), FChaine(FChargee), FPossede(true)
  {
  }
  TVarRec(const void* valeur) : FGenre(TGenre::Pointeur), FPointeur(valeur) {}
  TVarRec(std::nullptr_t) : FGenre(TGenre::Pointeur) {}

  // Narrow texts are not the program's texts: refuse them at compile time
  // rather than let them pass as pointers.
  TVarRec(const char*) = delete;
  TVarRec(const char8_t*) = delete;
  TVarRec(const wchar_t*) = delete;
  TVarRec(const char32_t*) = delete;
  TVarRec(char) = delete;

  TVarRec(const TVarRec& autre);
  TVarRec& operator=(const TVarRec&) = delete;

  TGenre Genre() const { return FGenre; }
  // The integer kinds as a 64-bit pattern; UInt64 values read back through
  // a cast.
  Int64 Entier() const { return FEntier; }
  Double Flottant() const { return FFlottant; }
  StringView Chaine() const { return FChaine; }
  const void* Pointeur() const { return FPointeur; }

private:
  TGenre FGenre;
  Int64 FEntier = 0;
  Double FFlottant = 0;
  String FChargee;
  StringView FChaine;
  const void* FPointeur = nullptr;
  // FChaine refers to FChargee, so a copy must refer to its own.
  bool FPossede = false;
};

// Raises EConvertError with RS_FormatIncorrect_S on a malformed format, a
// missing argument or an argument of the wrong kind for its placeholder.
String Format(StringView format, std::initializer_list<TVarRec> arguments);
String Format(const TChaineRessource& format, std::initializer_list<TVarRec> arguments);

String IntToStr(Integer valeur);
String IntToStr(Int64 valeur);
// Unsigned overloads keep calls with Cardinal and UInt64 unambiguous.
String IntToStr(Cardinal valeur);
String IntToStr(UInt64 valeur);

// Upper-case hexadecimal with at least `chiffres` digits; negative values
// show their two's complement at their own width.
String IntToHex(Integer valeur, Integer chiffres);
String IntToHex(Int64 valeur, Integer chiffres);
String IntToHex(Cardinal valeur, Integer chiffres);
String IntToHex(UInt64 valeur, Integer chiffres);

// Decimal with an optional sign, or hexadecimal after "$" or "0x" up to
// 32 bits. Leading blanks are skipped; anything else in the text is an
// error (EConvertError), as is a value outside Integer.
Integer StrToInt(StringView texte);
Integer StrToIntDef(StringView texte, Integer parDefaut);

// General format with 15 significant digits under FormatSettings.
String FloatToStr(Double valeur);
