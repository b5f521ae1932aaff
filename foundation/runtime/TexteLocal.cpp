#include "foundation/runtime/TexteLocal.h"

#include "foundation/runtime/Exceptions.h"

#include <unicode/dtfmtsym.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <array>
#include <stdexcept>
#include <vector>

XI_DECLARER_RS(RS_OptionsComparaisonInconnues, u"Options de comparaison de textes inconnues");

namespace {
constexpr const char* LocaleUtilisateur = "fr_FR";

using TConversionCasse = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

String ChangerCasse(StringView texte, TConversionCasse conversion)
{
  if (texte.empty())
    return {};
  // Case mapping can lengthen a text (ß -> SS): ask for the size first.
  String out(texte.size(), u'\0');
  UErrorCode erreur = U_ZERO_ERROR;
  int32_t longueur = conversion(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                                reinterpret_cast<const UChar*>(texte.data()), static_cast<int32_t>(texte.size()),
                                LocaleUtilisateur, &erreur);
  if (erreur == U_BUFFER_OVERFLOW_ERROR)
  {
    out.assign(static_cast<std::size_t>(longueur), u'\0');
    erreur = U_ZERO_ERROR;
    longueur = conversion(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                          reinterpret_cast<const UChar*>(texte.data()), static_cast<int32_t>(texte.size()),
                          LocaleUtilisateur, &erreur);
  }
  if (U_FAILURE(erreur))
    throw std::runtime_error("case mapping failed");
  out.resize(static_cast<std::size_t>(longueur));
  return out;
}

// --- Collation ---

constexpr TypeOptionsComparaison OptionsConnues = ocIgnorerCasse | ocIgnorerAccents | ocTriChaines;

// Collators are costly to open and not meant to be shared between threads
// without care, so each thread keeps its own, one per case/accent setting,
// opened on first use.
class TCollateursDuThread
{
public:
  TCollateursDuThread() = default;
  TCollateursDuThread(const TCollateursDuThread&) = delete;
  TCollateursDuThread& operator=(const TCollateursDuThread&) = delete;
  ~TCollateursDuThread()
  {
    for (UCollator* c : FCollateurs)
      if (c)
        ucol_close(c);
  }

  UCollator* Collateur(TypeOptionsComparaison options)
  {
    const unsigned indice = options & (ocIgnorerCasse | ocIgnorerAccents);
    if (!FCollateurs[indice])
      FCollateurs[indice] = Ouvrir(options);
    return FCollateurs[indice];
  }

private:
  static UCollator* Ouvrir(TypeOptionsComparaison options)
  {
    UErrorCode erreur = U_ZERO_ERROR;
    UCollator* c = ucol_open(LocaleUtilisateur, &erreur);
    if (U_FAILURE(erreur))
      throw std::runtime_error("cannot open the collator of the user's locale");
    const bool sansCasse = options & ocIgnorerCasse;
    const bool sansAccents = options & ocIgnorerAccents;
    // Accents are secondary differences and case is tertiary; ignoring only
    // the accents keeps case through the separate case level.
    UColAttributeValue force = UCOL_TERTIARY;
    if (sansAccents)
      force = UCOL_PRIMARY;
    else if (sansCasse)
      force = UCOL_SECONDARY;
    ucol_setAttribute(c, UCOL_STRENGTH, force, &erreur);
    ucol_setAttribute(c, UCOL_CASE_LEVEL, sansAccents && !sansCasse ? UCOL_ON : UCOL_OFF, &erreur);
    // Punctuation keeps its own weight (ordered before digits and letters).
    ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &erreur);
    // Texts may arrive decomposed (e + combining accent) from files.
    ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &erreur);
    if (U_FAILURE(erreur))
    {
      ucol_close(c);
      throw std::runtime_error("cannot set up the collator of the user's locale");
    }
    return c;
  }

  UCollator* FCollateurs[4] = {};
};

UCollator* CollateurDuThread(TypeOptionsComparaison options)
{
  thread_local TCollateursDuThread collateurs;
  return collateurs.Collateur(options);
}

Integer Collationner(UCollator* c, StringView a, StringView b)
{
  switch (ucol_strcoll(c, reinterpret_cast<const UChar*>(a.data()), static_cast<int32_t>(a.size()),
                       reinterpret_cast<const UChar*>(b.data()), static_cast<int32_t>(b.size())))
  {
  case UCOL_LESS:
    return -1;
  case UCOL_GREATER:
    return 1;
  default:
    return 0;
  }
}

// Hyphens and apostrophes: in a word sort they weigh only when the texts are
// otherwise equal, so that "coop" and "co-op" sort together.
bool EstSigneDeMot(Char c)
{
  return c == u'-' || c == u'\'' || c == u'\u2019';
}

std::size_t CompterSignesDeMot(StringView texte)
{
  std::size_t n = 0;
  for (Char c : texte)
    if (EstSigneDeMot(c))
      ++n;
  return n;
}

String SansSignesDeMot(StringView texte)
{
  String r;
  r.reserve(texte.size());
  for (Char c : texte)
    if (!EstSigneDeMot(c))
      r += c;
  return r;
}

// --- Month and day names ---

String VersChaine(const icu::UnicodeString& texte)
{
  return String(reinterpret_cast<const Char*>(texte.getBuffer()), static_cast<std::size_t>(texte.length()));
}

template <std::size_t N>
void LireNoms(const icu::UnicodeString* noms, int32_t nombre, int32_t premier, std::array<String, N>& cible)
{
  if (!noms || nombre < premier + static_cast<int32_t>(N))
    throw std::runtime_error("locale date symbols incomplete");
  for (std::size_t i = 0; i < N; ++i)
    cible[i] = VersChaine(noms[premier + static_cast<int32_t>(i)]);
}

// The names are read once: loading the locale's symbols is costly and they
// do not change while the program runs.
struct TNomsCalendrier
{
  std::array<String, 12> MoisLongs, MoisCourts;
  std::array<String, 7> JoursLongs, JoursCourts;

  TNomsCalendrier()
  {
    UErrorCode erreur = U_ZERO_ERROR;
    icu::DateFormatSymbols symboles(icu::Locale(LocaleUtilisateur), erreur);
    if (U_FAILURE(erreur))
      throw std::runtime_error("locale date symbols unavailable");
    using S = icu::DateFormatSymbols;
    int32_t nombre = 0;
    const icu::UnicodeString* noms = symboles.getMonths(nombre, S::FORMAT, S::WIDE);
    LireNoms(noms, nombre, 0, MoisLongs);
    noms = symboles.getMonths(nombre, S::FORMAT, S::ABBREVIATED);
    LireNoms(noms, nombre, 0, MoisCourts);
    // Weekdays come with an empty entry 0, then Sunday first.
    noms = symboles.getWeekdays(nombre, S::FORMAT, S::WIDE);
    LireNoms(noms, nombre, 1, JoursLongs);
    noms = symboles.getWeekdays(nombre, S::FORMAT, S::ABBREVIATED);
    LireNoms(noms, nombre, 1, JoursCourts);
  }
};

const TNomsCalendrier& NomsCalendrier()
{
  static const TNomsCalendrier noms;
  return noms;
}
} // namespace

String NomMoisLocal(Integer mois, bool nomLong)
{
  if (mois < 1 || mois > 12)
    LeverErreurEtendue();
  const auto& noms = NomsCalendrier();
  return (nomLong ? noms.MoisLongs : noms.MoisCourts)[static_cast<std::size_t>(mois - 1)];
}

String NomJourLocal(Integer jour, bool nomLong)
{
  if (jour < 1 || jour > 7)
    LeverErreurEtendue();
  const auto& noms = NomsCalendrier();
  return (nomLong ? noms.JoursLongs : noms.JoursCourts)[static_cast<std::size_t>(jour - 1)];
}

String AnsiUpperCase(StringView texte)
{
  return ChangerCasse(texte, &u_strToUpper);
}

String AnsiLowerCase(StringView texte)
{
  return ChangerCasse(texte, &u_strToLower);
}

Integer ComparerChaines(StringView a, StringView b, TypeOptionsComparaison options)
{
  if (options & ~OptionsConnues)
    throw EArgumentException(RS_OptionsComparaisonInconnues);
  UCollator* c = CollateurDuThread(options);
  if (options & ocTriChaines)
    return Collationner(c, a, b);

  const std::size_t signesA = CompterSignesDeMot(a);
  const std::size_t signesB = CompterSignesDeMot(b);
  if (signesA == 0 && signesB == 0)
    return Collationner(c, a, b);
  if (Integer r = Collationner(c, SansSignesDeMot(a), SansSignesDeMot(b)))
    return r;
  // Otherwise equal: the text with fewer hyphens and apostrophes first.
  if (signesA != signesB)
    return signesA < signesB ? -1 : 1;
  return Collationner(c, a, b);
}

std::uint64_t HacherTexte(StringView texte, TypeOptionsComparaison options)
{
  if (options & ~OptionsConnues)
    throw EArgumentException(RS_OptionsComparaisonInconnues);
  UCollator* c = CollateurDuThread(options);
  const UChar* source = reinterpret_cast<const UChar*>(texte.data());
  const int32_t longueur = static_cast<int32_t>(texte.size());
  std::array<uint8_t, 256> court;
  std::vector<uint8_t> long_;
  uint8_t* cle = court.data();
  int32_t taille = ucol_getSortKey(c, source, longueur, cle, static_cast<int32_t>(court.size()));
  if (taille > static_cast<int32_t>(court.size()))
  {
    long_.resize(static_cast<std::size_t>(taille));
    cle = long_.data();
    taille = ucol_getSortKey(c, source, longueur, cle, taille);
  }
  // FNV-1a over the key's bytes.
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (int32_t i = 0; i < taille; ++i)
  {
    h ^= cle[i];
    h *= 0x100000001b3ULL;
  }
  return h;
}

Integer ComparerSansAccentNiCasse(StringView a, StringView b)
{
  return ComparerChaines(a, b, ocIgnorerCasse | ocIgnorerAccents);
}

std::string ConvertirVersAscii(StringView texte)
{
  UErrorCode erreur = U_ZERO_ERROR;
  const UNormalizer2* nfkd = unorm2_getNFKDInstance(&erreur);
  if (U_FAILURE(erreur))
    throw std::runtime_error("cannot load the Unicode decomposition data");

  std::string r;
  r.reserve(texte.size());
  const int32_t longueur = static_cast<int32_t>(texte.size());
  int32_t i = 0;
  while (i < longueur)
  {
    UChar32 cp;
    U16_NEXT(texte.data(), i, longueur, cp);
    if (cp < 0x80)
    {
      r += static_cast<char>(cp);
      continue;
    }
    if (u_charType(cp) == U_NON_SPACING_MARK)
      continue; // a lone accent of a decomposed text goes with the others
    // The compatibility decomposition gives the plain letter of an accented
    // one (é -> e + accent), and of variants such as full-width letters.
    UChar decomposition[32];
    erreur = U_ZERO_ERROR;
    const int32_t n = unorm2_getDecomposition(nfkd, cp, decomposition, 32, &erreur);
    char remplacement = '?';
    if (U_SUCCESS(erreur) && n > 0)
    {
      int32_t base = 0;
      char caractere = 0;
      int32_t j = 0;
      while (j < n)
      {
        UChar32 d;
        U16_NEXT(decomposition, j, n, d);
        if (u_charType(d) == U_NON_SPACING_MARK)
          continue;
        ++base;
        caractere = d < 0x80 ? static_cast<char>(d) : 0;
      }
      if (base == 1 && caractere != 0)
        remplacement = caractere;
    }
    r += remplacement;
  }
  return r;
}

String TransformerChaine(StringView texte, Integer mode)
{
  switch (mode)
  {
  case 1:
    return AnsiLowerCase(texte);
  case 3:
    return AsciiVersChaine(ConvertirVersAscii(AnsiLowerCase(texte)));
  default:
    return String(texte);
  }
}
