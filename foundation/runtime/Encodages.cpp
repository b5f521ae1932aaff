#include "foundation/runtime/Encodages.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/TexteLocal.h"

#include <unicode/ucnv.h>

#include <memory>
#include <stdexcept>
#include <string>

XI_DECLARER_RS(RS_PageDeCodesNonPriseEnCharge, u"Page de codes non prise en charge : ");

namespace {
class TEncodageUTF8 : public TEncoding
{
  XI_DECLARER_CLASSE(TEncodageUTF8, TEncoding)

  TBytes GetBytes(StringView texte) const override
  {
    const std::string octets = ChaineVersUtf8(texte);
    return TBytes(octets.begin(), octets.end());
  }
  String GetString(const Byte* octets, std::size_t nombre) const override
  {
    return Utf8VersChaine(std::string_view(reinterpret_cast<const char*>(octets), nombre));
  }
  TBytes GetPreamble() const override { return {0xEF, 0xBB, 0xBF}; }
  Cardinal CodePage() const override { return 65001; }
};

class TEncodageUTF16 : public TEncoding
{
  XI_DECLARER_CLASSE(TEncodageUTF16, TEncoding)

  explicit TEncodageUTF16(bool grandBoutiste) : FGrandBoutiste(grandBoutiste) {}

  TBytes GetBytes(StringView texte) const override
  {
    TBytes r;
    r.reserve(texte.size() * 2);
    for (Char c : texte)
    {
      const Byte fort = static_cast<Byte>(c >> 8);
      const Byte faible = static_cast<Byte>(c & 0xFF);
      r.push_back(FGrandBoutiste ? fort : faible);
      r.push_back(FGrandBoutiste ? faible : fort);
    }
    return r;
  }
  String GetString(const Byte* octets, std::size_t nombre) const override
  {
    String r;
    r.reserve(nombre / 2 + 1);
    for (std::size_t i = 0; i + 1 < nombre; i += 2)
      r += FGrandBoutiste ? static_cast<Char>(octets[i] << 8 | octets[i + 1])
                          : static_cast<Char>(octets[i + 1] << 8 | octets[i]);
    if (nombre % 2)
      r += u'\uFFFD'; // a lone final byte is not a character
    return r;
  }
  TBytes GetPreamble() const override { return FGrandBoutiste ? TBytes{0xFE, 0xFF} : TBytes{0xFF, 0xFE}; }
  Cardinal CodePage() const override { return FGrandBoutiste ? 1201 : 1200; }

private:
  bool FGrandBoutiste;
};

class TEncodageAscii : public TEncoding
{
  XI_DECLARER_CLASSE(TEncodageAscii, TEncoding)

  TBytes GetBytes(StringView texte) const override
  {
    const std::string octets = ConvertirVersAscii(texte);
    return TBytes(octets.begin(), octets.end());
  }
  String GetString(const Byte* octets, std::size_t nombre) const override
  {
    String r(nombre, u'?');
    for (std::size_t i = 0; i < nombre; ++i)
      if (octets[i] < 0x80)
        r[i] = octets[i];
    return r;
  }
  Cardinal CodePage() const override { return 20127; }
};

struct TFermeurConvertisseur
{
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using TConvertisseur = std::unique_ptr<UConverter, TFermeurConvertisseur>;

// Any other code page, through the system's conversion tables. A converter
// keeps state while it works, so each conversion opens its own.
class TEncodageConvertisseur : public TEncoding
{
  XI_DECLARER_CLASSE(TEncodageConvertisseur, TEncoding)

  TEncodageConvertisseur(Cardinal pageDeCodes, std::string nomConvertisseur)
    : FPageDeCodes(pageDeCodes), FNomConvertisseur(std::move(nomConvertisseur))
  {
  }

  TBytes GetBytes(StringView texte) const override
  {
    if (texte.empty())
      return {};
    TConvertisseur c = Ouvrir();
    UErrorCode erreur = U_ZERO_ERROR;
    // The nearest character where the code page has one, '?' otherwise.
    ucnv_setFallback(c.get(), true);
    ucnv_setSubstChars(c.get(), "?", 1, &erreur);
    erreur = U_ZERO_ERROR;
    const auto* source = reinterpret_cast<const UChar*>(texte.data());
    const int32_t longueur = static_cast<int32_t>(texte.size());
    int32_t n = ucnv_fromUChars(c.get(), nullptr, 0, source, longueur, &erreur);
    if (erreur != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(erreur))
      throw std::runtime_error("text conversion failed");
    TBytes r(static_cast<std::size_t>(n));
    erreur = U_ZERO_ERROR;
    ucnv_resetFromUnicode(c.get());
    n = ucnv_fromUChars(c.get(), reinterpret_cast<char*>(r.data()), n, source, longueur, &erreur);
    if (U_FAILURE(erreur))
      throw std::runtime_error("text conversion failed");
    r.resize(static_cast<std::size_t>(n));
    return r;
  }
  String GetString(const Byte* octets, std::size_t nombre) const override
  {
    if (nombre == 0)
      return {};
    TConvertisseur c = Ouvrir();
    UErrorCode erreur = U_ZERO_ERROR;
    const auto* source = reinterpret_cast<const char*>(octets);
    const int32_t longueur = static_cast<int32_t>(nombre);
    int32_t n = ucnv_toUChars(c.get(), nullptr, 0, source, longueur, &erreur);
    if (erreur != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(erreur))
      throw std::runtime_error("text conversion failed");
    String r(static_cast<std::size_t>(n), u'\0');
    erreur = U_ZERO_ERROR;
    ucnv_resetToUnicode(c.get());
    n = ucnv_toUChars(c.get(), reinterpret_cast<UChar*>(r.data()), n, source, longueur, &erreur);
    if (U_FAILURE(erreur))
      throw std::runtime_error("text conversion failed");
    r.resize(static_cast<std::size_t>(n));
    return r;
  }
  Cardinal CodePage() const override { return FPageDeCodes; }

  // The conversion's name on this system for a code page, empty when none.
  static std::string NomPourPageDeCodes(Cardinal pageDeCodes)
  {
    const std::string numero = std::to_string(pageDeCodes);
    for (const std::string& nom : {"windows-" + numero, "ibm-" + numero, "cp" + numero})
    {
      UErrorCode erreur = U_ZERO_ERROR;
      TConvertisseur c(ucnv_open(nom.c_str(), &erreur));
      if (U_SUCCESS(erreur) && c)
        return nom;
    }
    return {};
  }

private:
  TConvertisseur Ouvrir() const
  {
    UErrorCode erreur = U_ZERO_ERROR;
    TConvertisseur c(ucnv_open(FNomConvertisseur.c_str(), &erreur));
    if (U_FAILURE(erreur) || !c)
      throw std::runtime_error("cannot open a text converter");
    return c;
  }

  Cardinal FPageDeCodes;
  std::string FNomConvertisseur;
};

// The ANSI code page of a French system.
constexpr Cardinal PageDeCodesAnsi = 1252;
} // namespace

const TEncoding* TEncoding::ASCII()
{
  static const TEncodageAscii instance;
  return &instance;
}

const TEncoding* TEncoding::Default()
{
  static const TEncodageConvertisseur instance(PageDeCodesAnsi,
                                               TEncodageConvertisseur::NomPourPageDeCodes(PageDeCodesAnsi));
  return &instance;
}

const TEncoding* TEncoding::Unicode()
{
  static const TEncodageUTF16 instance(false);
  return &instance;
}

const TEncoding* TEncoding::BigEndianUnicode()
{
  static const TEncodageUTF16 instance(true);
  return &instance;
}

const TEncoding* TEncoding::UTF7()
{
  static const TEncodageConvertisseur instance(65000, "UTF-7");
  return &instance;
}

const TEncoding* TEncoding::UTF8()
{
  static const TEncodageUTF8 instance;
  return &instance;
}

bool TEncoding::IsStandardEncoding(const TEncoding* encodage)
{
  return encodage && (encodage == ASCII() || encodage == Default() || encodage == Unicode() ||
                      encodage == BigEndianUnicode() || encodage == UTF7() || encodage == UTF8());
}

TEncoding* TEncoding::GetEncoding(Cardinal pageDeCodes)
{
  switch (pageDeCodes)
  {
  case 1200:
    return Creer<TEncodageUTF16>(false);
  case 1201:
    return Creer<TEncodageUTF16>(true);
  case 20127:
    return Creer<TEncodageAscii>();
  case 65000:
    return Creer<TEncodageConvertisseur>(65000u, std::string("UTF-7"));
  case 65001:
    return Creer<TEncodageUTF8>();
  default:
    break;
  }
  std::string nom = TEncodageConvertisseur::NomPourPageDeCodes(pageDeCodes);
  if (nom.empty())
    throw EConvertError(String(RS_PageDeCodesNonPriseEnCharge) + AsciiVersChaine(std::to_string(pageDeCodes)));
  return Creer<TEncodageConvertisseur>(pageDeCodes, std::move(nom));
}
