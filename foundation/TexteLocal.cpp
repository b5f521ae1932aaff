#include "foundation/TexteLocal.h"

#include <unicode/ustring.h>

#include <stdexcept>

namespace
{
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
} // namespace

String AnsiUpperCase(StringView texte)
{
  return ChangerCasse(texte, &u_strToUpper);
}

String AnsiLowerCase(StringView texte)
{
  return ChangerCasse(texte, &u_strToLower);
}
