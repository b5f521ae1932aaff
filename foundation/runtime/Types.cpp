#include "foundation/runtime/Types.h"

#include <unicode/ustring.h>

#include <stdexcept>

String Utf8VersChaine(std::string_view utf8)
{
  if (utf8.empty())
    return {};
  String out(utf8.size(), u'\0');
  int32_t longueur = 0;
  UErrorCode erreur = U_ZERO_ERROR;
  // Invalid sequences become U+FFFD rather than cutting the text short.
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &longueur, utf8.data(),
                       static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &erreur);
  if (U_FAILURE(erreur))
    throw std::runtime_error("UTF-8 conversion failed");
  out.resize(static_cast<std::size_t>(longueur));
  return out;
}

std::string ChaineVersUtf8(StringView texte)
{
  if (texte.empty())
    return {};
  std::string out(texte.size() * 3, '\0');
  int32_t longueur = 0;
  UErrorCode erreur = U_ZERO_ERROR;
  // Lone surrogates become U+FFFD: a String may hold any code units.
  u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &longueur,
                     reinterpret_cast<const UChar*>(texte.data()), static_cast<int32_t>(texte.size()), 0xFFFD, nullptr,
                     &erreur);
  if (U_FAILURE(erreur))
    throw std::runtime_error("UTF-16 conversion failed");
  out.resize(static_cast<std::size_t>(longueur));
  return out;
}

String AsciiVersChaine(std::string_view ascii)
{
  return String(ascii.begin(), ascii.end());
}
