#include "foundation/runtime/Format.h"

#include "foundation/runtime/Exceptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

XI_CONSTINIT_REGLAGES TFormatSettings FormatSettings{};

TVarRec::TVarRec(const TVarRec& autre)
  : FGenre(autre.FGenre), FEntier(autre.FEntier), FFlottant(autre.FFlottant), FChargee(autre.FChargee),
    FChaine(autre.FPossede ? StringView(FChargee) : autre.FChaine), FPointeur(autre.FPointeur), FPossede(autre.FPossede)
{
}

namespace {
// Thrown inside the formatter only; the public entry turns it into the
// EConvertError that names the whole format.
struct TFormatIncorrect
{
};

void AjouterDecimal(String& s, UInt64 v)
{
  Char tampon[20];
  int n = 0;
  do
  {
    tampon[n++] = static_cast<Char>(u'0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (n > 0)
    s += tampon[--n];
}

void AjouterHexa(String& s, UInt64 v, Integer chiffresMin)
{
  static constexpr char16_t Hexa[] = u"0123456789ABCDEF";
  Char tampon[16];
  int n = 0;
  do
  {
    tampon[n++] = Hexa[v & 0xF];
    v >>= 4;
  } while (v != 0);
  for (Integer i = n; i < chiffresMin; ++i)
    s += u'0';
  while (n > 0)
    s += tampon[--n];
}

// A decimal value as significant digits and the exponent of the first one:
// Chiffres "125" with Exposant 1 is 12.5. No digits is zero.
struct TDecimal
{
  bool Negatif = false;
  Integer Exposant = 0;
  std::string Chiffres;
};

// Eighteen significant digits, the most the formats ever show; rounding to
// fewer is done on these digits, half away from zero.
constexpr Integer ChiffresMax = 18;

void RetirerZerosFinaux(TDecimal& d)
{
  while (!d.Chiffres.empty() && d.Chiffres.back() == '0')
    d.Chiffres.pop_back();
  if (d.Chiffres.empty())
  {
    d.Exposant = 0;
    d.Negatif = false;
  }
}

TDecimal Decomposer(Double v)
{
  TDecimal d;
  d.Negatif = std::signbit(v);
  char tampon[40];
  // Independent of the C locale, which a toolkit may have set to French.
  auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(v), std::chars_format::scientific,
                                     ChiffresMax - 1);
  (void)erreur;
  const char* c = tampon;
  for (; c < fin && *c != 'e'; ++c)
    if (*c >= '0' && *c <= '9')
      d.Chiffres += *c;
  if (c < fin)
    std::from_chars(c + (c[1] == '+' ? 2 : 1), fin, d.Exposant);
  RetirerZerosFinaux(d);
  return d;
}

// Keeps `nombre` significant digits (none or fewer: the value may round up
// to one unit of the first dropped position, or to zero).
void Arrondir(TDecimal& d, Integer nombre)
{
  if (nombre >= static_cast<Integer>(d.Chiffres.size()))
    return;
  if (nombre < 0)
  {
    d.Chiffres.clear();
    RetirerZerosFinaux(d);
    return;
  }
  const bool hausse = d.Chiffres[static_cast<std::size_t>(nombre)] >= '5';
  d.Chiffres.resize(static_cast<std::size_t>(nombre));
  if (hausse)
  {
    Integer i = nombre - 1;
    while (i >= 0 && d.Chiffres[static_cast<std::size_t>(i)] == '9')
      d.Chiffres[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0)
      ++d.Chiffres[static_cast<std::size_t>(i)];
    else
    {
      d.Chiffres.insert(d.Chiffres.begin(), '1');
      ++d.Exposant;
    }
  }
  RetirerZerosFinaux(d);
}

Char ChiffreA(const TDecimal& d, Integer i)
{
  return i >= 0 && i < static_cast<Integer>(d.Chiffres.size())
           ? static_cast<Char>(d.Chiffres[static_cast<std::size_t>(i)])
           : u'0';
}

bool AjouterNonFini(String& s, Double v)
{
  if (std::isnan(v))
    s += u"NAN";
  else if (std::isinf(v))
    s += v < 0 ? u"-INF" : u"INF";
  else
    return false;
  return true;
}

void AjouterExposant(String& s, Integer exposant, bool signePlus, Integer chiffresMin)
{
  s += u'E';
  if (exposant < 0)
    s += u'-';
  else if (signePlus)
    s += u'+';
  const UInt64 absolu = static_cast<UInt64>(exposant < 0 ? -static_cast<Int64>(exposant) : exposant);
  String chiffres;
  AjouterDecimal(chiffres, absolu);
  for (Integer i = static_cast<Integer>(chiffres.size()); i < chiffresMin; ++i)
    s += u'0';
  s += chiffres;
}

// Shortest form with `precision` significant digits; scientific when the
// integral part would need more digits than that, or below 1E-5.
void AjouterGeneral(String& s, Double v, Integer precision, Integer chiffresExposant)
{
  if (AjouterNonFini(s, v))
    return;
  TDecimal d = Decomposer(v);
  Arrondir(d, precision);
  if (d.Chiffres.empty())
  {
    s += u'0';
    return;
  }
  if (d.Negatif)
    s += u'-';
  const Integer n = static_cast<Integer>(d.Chiffres.size());
  if (d.Exposant >= precision || d.Exposant < -5)
  {
    s += ChiffreA(d, 0);
    if (n > 1)
    {
      s += FormatSettings.DecimalSeparator;
      for (Integer i = 1; i < n; ++i)
        s += ChiffreA(d, i);
    }
    AjouterExposant(s, d.Exposant, false, chiffresExposant);
  }
  else if (d.Exposant < 0)
  {
    s += u'0';
    s += FormatSettings.DecimalSeparator;
    for (Integer i = d.Exposant + 1; i < 0; ++i)
      s += u'0';
    for (Integer i = 0; i < n; ++i)
      s += ChiffreA(d, i);
  }
  else
  {
    for (Integer i = 0; i <= d.Exposant; ++i)
      s += ChiffreA(d, i);
    if (n > d.Exposant + 1)
    {
      s += FormatSettings.DecimalSeparator;
      for (Integer i = d.Exposant + 1; i < n; ++i)
        s += ChiffreA(d, i);
    }
  }
}

// "-d,ddddE+ddd" with `precision` significant digits.
void AjouterExponentiel(String& s, Double v, Integer precision)
{
  if (AjouterNonFini(s, v))
    return;
  TDecimal d = Decomposer(v);
  Arrondir(d, precision);
  if (d.Negatif)
    s += u'-';
  s += ChiffreA(d, 0);
  if (precision > 1)
  {
    s += FormatSettings.DecimalSeparator;
    for (Integer i = 1; i < precision; ++i)
      s += ChiffreA(d, i);
  }
  AjouterExposant(s, d.Exposant, true, 3);
}

// `decimales` digits after the separator, optionally with thousands
// separators. Beyond eighteen integral digits the digits would be noise:
// the general form is used instead.
void AjouterFixe(String& s, Double v, Integer decimales, bool milliers)
{
  if (AjouterNonFini(s, v))
    return;
  TDecimal d = Decomposer(v);
  Arrondir(d, d.Exposant + 1 + decimales);
  if (d.Exposant + 1 > ChiffresMax)
  {
    AjouterGeneral(s, v, 15, 3);
    return;
  }
  if (d.Negatif)
    s += u'-';
  if (d.Exposant < 0)
    s += u'0';
  else
  {
    for (Integer i = 0; i <= d.Exposant; ++i)
    {
      if (milliers && i > 0 && (d.Exposant + 1 - i) % 3 == 0)
        s += FormatSettings.ThousandSeparator;
      s += ChiffreA(d, i);
    }
  }
  if (decimales > 0)
  {
    s += FormatSettings.DecimalSeparator;
    for (Integer i = 1; i <= decimales; ++i)
      s += ChiffreA(d, d.Exposant + i);
  }
}

bool EstEntier(const TVarRec& a)
{
  const auto g = a.Genre();
  return g == TVarRec::TGenre::Integer || g == TVarRec::TGenre::Int64 || g == TVarRec::TGenre::UInt64;
}

class TFormateur
{
public:
  TFormateur(StringView format, std::initializer_list<TVarRec> arguments)
    : FFormat(format), FArguments(arguments.begin()), FNombre(arguments.size())
  {
  }

  String Executer()
  {
    String s;
    s.reserve(FFormat.size() + 16 * FNombre);
    while (FPos < FFormat.size())
    {
      const std::size_t p = FFormat.find(u'%', FPos);
      if (p == StringView::npos)
      {
        s += FFormat.substr(FPos);
        break;
      }
      s += FFormat.substr(FPos, p - FPos);
      FPos = p + 1;
      if (Courant() == u'%')
      {
        s += u'%';
        ++FPos;
      }
      else
        Placeholder(s);
    }
    return s;
  }

private:
  StringView FFormat;
  const TVarRec* FArguments;
  std::size_t FNombre;
  std::size_t FPos = 0;
  std::size_t FCurseur = 0;

  // The end of the format reads as a character no placeholder accepts.
  Char Courant() const { return FPos < FFormat.size() ? FFormat[FPos] : u'\0'; }

  const TVarRec& Argument()
  {
    if (FCurseur >= FNombre)
      throw TFormatIncorrect{};
    return FArguments[FCurseur++];
  }

  // Digits, or "*" taking the value from the next argument.
  bool LireNombre(Integer& valeur)
  {
    if (Courant() == u'*')
    {
      ++FPos;
      const TVarRec& a = Argument();
      if ((a.Genre() != TVarRec::TGenre::Integer && a.Genre() != TVarRec::TGenre::Int64) || a.Entier() < 0 ||
          a.Entier() > std::numeric_limits<Integer>::max())
        throw TFormatIncorrect{};
      valeur = static_cast<Integer>(a.Entier());
      return true;
    }
    if (Courant() < u'0' || Courant() > u'9')
      return false;
    valeur = 0;
    while (Courant() >= u'0' && Courant() <= u'9')
    {
      const Integer chiffre = Courant() - u'0';
      if (valeur > (std::numeric_limits<Integer>::max() - chiffre) / 10)
        throw TFormatIncorrect{};
      valeur = valeur * 10 + chiffre;
      ++FPos;
    }
    return true;
  }

  void Placeholder(String& s)
  {
    Integer nombre = 0;
    bool aNombre = LireNombre(nombre);
    if (aNombre && Courant() == u':')
    {
      FCurseur = static_cast<std::size_t>(nombre);
      ++FPos;
      aNombre = false;
    }
    bool gauche = false;
    if (!aNombre && Courant() == u'-')
    {
      gauche = true;
      ++FPos;
    }
    Integer largeur = 0;
    if (aNombre)
      largeur = nombre;
    else
      LireNombre(largeur);
    Integer precision = -1;
    if (Courant() == u'.')
    {
      ++FPos;
      if (!LireNombre(precision))
        precision = 0;
    }
    Char type = Courant();
    ++FPos;
    if (type >= u'A' && type <= u'Z')
      type = static_cast<Char>(type - u'A' + u'a');

    const std::size_t debut = s.size();
    Valeur(s, type, precision);
    const std::size_t longueur = s.size() - debut;
    if (longueur < static_cast<std::size_t>(largeur))
    {
      const std::size_t manque = static_cast<std::size_t>(largeur) - longueur;
      if (gauche)
        s.append(manque, u' ');
      else
        s.insert(debut, manque, u' ');
    }
  }

  void Valeur(String& s, Char type, Integer precision)
  {
    switch (type)
    {
    case u'd':
    case u'u':
    {
      const TVarRec& a = Argument();
      if (!EstEntier(a))
        throw TFormatIncorrect{};
      UInt64 absolu;
      bool negatif = false;
      if (a.Genre() == TVarRec::TGenre::UInt64)
        absolu = static_cast<UInt64>(a.Entier());
      else if (type == u'u')
        absolu = a.Genre() == TVarRec::TGenre::Integer ? static_cast<Cardinal>(a.Entier())
                                                       : static_cast<UInt64>(a.Entier());
      else
      {
        negatif = a.Entier() < 0;
        absolu = negatif ? 0 - static_cast<UInt64>(a.Entier()) : static_cast<UInt64>(a.Entier());
      }
      if (negatif)
        s += u'-';
      const std::size_t debut = s.size();
      AjouterDecimal(s, absolu);
      const std::size_t chiffres = s.size() - debut;
      if (precision > 0 && chiffres < static_cast<std::size_t>(precision))
        s.insert(debut, static_cast<std::size_t>(precision) - chiffres, u'0');
      break;
    }
    case u'x':
    {
      const TVarRec& a = Argument();
      if (!EstEntier(a))
        throw TFormatIncorrect{};
      const UInt64 v = a.Genre() == TVarRec::TGenre::Integer ? static_cast<Cardinal>(a.Entier())
                                                             : static_cast<UInt64>(a.Entier());
      AjouterHexa(s, v, precision);
      break;
    }
    case u'e':
    case u'f':
    case u'g':
    case u'n':
    case u'm':
    {
      const TVarRec& a = Argument();
      if (a.Genre() != TVarRec::TGenre::Flottant)
        throw TFormatIncorrect{};
      const Double v = a.Flottant();
      if (type == u'e' || type == u'g')
      {
        const Integer p = precision < 0 ? 15 : std::clamp(precision, 1, ChiffresMax);
        if (type == u'e')
          AjouterExponentiel(s, v, p);
        else
          AjouterGeneral(s, v, p, 3);
      }
      else
      {
        const Integer p = precision < 0 ? 2 : std::min(precision, ChiffresMax);
        AjouterFixe(s, v, p, type != u'f');
        if (type == u'm' && std::isfinite(v))
        {
          s += u' ';
          s += FormatSettings.CurrencyString;
        }
      }
      break;
    }
    case u's':
    {
      const TVarRec& a = Argument();
      StringView texte;
      Char c;
      if (a.Genre() == TVarRec::TGenre::Chaine)
        texte = a.Chaine();
      else if (a.Genre() == TVarRec::TGenre::Char)
      {
        c = static_cast<Char>(a.Entier());
        texte = StringView(&c, 1);
      }
      else
        throw TFormatIncorrect{};
      if (precision >= 0 && texte.size() > static_cast<std::size_t>(precision))
        texte = texte.substr(0, static_cast<std::size_t>(precision));
      s += texte;
      break;
    }
    case u'p':
    {
      const TVarRec& a = Argument();
      if (a.Genre() != TVarRec::TGenre::Pointeur)
        throw TFormatIncorrect{};
      AjouterHexa(s, reinterpret_cast<std::uintptr_t>(a.Pointeur()), static_cast<Integer>(2 * sizeof(void*)));
      break;
    }
    default:
      throw TFormatIncorrect{};
    }
  }
};

bool Formater(StringView format, std::initializer_list<TVarRec> arguments, String& resultat)
{
  try
  {
    resultat = TFormateur(format, arguments).Executer();
    return true;
  }
  catch (const TFormatIncorrect&)
  {
    return false;
  }
}

[[noreturn]] void LeverFormatIncorrect(StringView format)
{
  String message;
  // A faulty translation of the message falls back to the French text
  // rather than failing again.
  if (!Formater(RS_FormatIncorrect_S.Charger(), {format}, message))
    Formater(RS_FormatIncorrect_S.Texte, {format}, message);
  throw EConvertError(std::move(message));
}

void AjouterHexaSigne(String& s, Int64 valeur, bool sur64Bits, Integer chiffres)
{
  AjouterHexa(s, sur64Bits ? static_cast<UInt64>(valeur) : static_cast<Cardinal>(valeur), chiffres);
}

[[noreturn]] void LeverValeurEntiereIncorrecte(StringView texte)
{
  throw EConvertError(Format(RS_ValeurEntiereIncorrecte_S, {texte}));
}

bool LireEntier(StringView texte, Integer& valeur)
{
  std::size_t i = 0;
  while (i < texte.size() && (texte[i] == u' ' || texte[i] == u'\t'))
    ++i;
  bool negatif = false;
  if (i < texte.size() && (texte[i] == u'-' || texte[i] == u'+'))
    negatif = texte[i++] == u'-';
  bool hexa = false;
  if (i < texte.size() && texte[i] == u'$')
  {
    hexa = true;
    ++i;
  }
  else if (i + 1 < texte.size() && texte[i] == u'0' && (texte[i + 1] == u'x' || texte[i + 1] == u'X'))
  {
    hexa = true;
    i += 2;
  }
  if (i == texte.size())
    return false;
  // Hexadecimal covers the 32-bit pattern, as IntToHex writes it.
  const UInt64 limite = hexa ? 0xFFFFFFFFu : negatif ? 0x80000000u : 0x7FFFFFFFu;
  const UInt64 base = hexa ? 16 : 10;
  UInt64 v = 0;
  for (; i < texte.size(); ++i)
  {
    const Char c = texte[i];
    UInt64 chiffre;
    if (c >= u'0' && c <= u'9')
      chiffre = static_cast<UInt64>(c - u'0');
    else if (hexa && c >= u'A' && c <= u'F')
      chiffre = static_cast<UInt64>(c - u'A' + 10);
    else if (hexa && c >= u'a' && c <= u'f')
      chiffre = static_cast<UInt64>(c - u'a' + 10);
    else
      return false;
    v = v * base + chiffre;
    if (v > limite)
      return false;
  }
  const Cardinal motif = static_cast<Cardinal>(v);
  valeur = static_cast<Integer>(negatif ? 0u - motif : motif);
  return true;
}
} // namespace

String Format(StringView format, std::initializer_list<TVarRec> arguments)
{
  String resultat;
  if (!Formater(format, arguments, resultat))
    LeverFormatIncorrect(format);
  return resultat;
}

String Format(const TChaineRessource& format, std::initializer_list<TVarRec> arguments)
{
  return Format(StringView(format.Charger()), arguments);
}

String IntToStr(Integer valeur)
{
  return IntToStr(static_cast<Int64>(valeur));
}

String IntToStr(Int64 valeur)
{
  String s;
  if (valeur < 0)
    s += u'-';
  AjouterDecimal(s, valeur < 0 ? 0 - static_cast<UInt64>(valeur) : static_cast<UInt64>(valeur));
  return s;
}

String IntToStr(Cardinal valeur)
{
  return IntToStr(static_cast<UInt64>(valeur));
}

String IntToStr(UInt64 valeur)
{
  String s;
  AjouterDecimal(s, valeur);
  return s;
}

String IntToHex(Integer valeur, Integer chiffres)
{
  String s;
  AjouterHexaSigne(s, valeur, false, chiffres);
  return s;
}

String IntToHex(Int64 valeur, Integer chiffres)
{
  String s;
  AjouterHexaSigne(s, valeur, true, chiffres);
  return s;
}

String IntToHex(Cardinal valeur, Integer chiffres)
{
  String s;
  AjouterHexa(s, valeur, chiffres);
  return s;
}

String IntToHex(UInt64 valeur, Integer chiffres)
{
  String s;
  AjouterHexa(s, valeur, chiffres);
  return s;
}

Integer StrToInt(StringView texte)
{
  Integer valeur = 0;
  if (!LireEntier(texte, valeur))
    LeverValeurEntiereIncorrecte(texte);
  return valeur;
}

Integer StrToIntDef(StringView texte, Integer parDefaut)
{
  Integer valeur = 0;
  return LireEntier(texte, valeur) ? valeur : parDefaut;
}

String FloatToStr(Double valeur)
{
  String s;
  AjouterGeneral(s, valeur, 15, 0);
  return s;
}
