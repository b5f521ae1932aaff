// Locale-aware text: the one place where the program's case mappings and
// text comparisons under the user's locale are made (on ICU). The user's
// locale is French unless the settings say otherwise.
#pragma once

#include "foundation/runtime/Types.h"

#include <cstdint>
#include <string>

// Upper and lower case of the whole text under the user's locale.
String AnsiUpperCase(StringView texte);
String AnsiLowerCase(StringView texte);

// Options of the locale-aware comparison, combined with |. With none, the
// comparison is exact (case and accents count) and sorts words: hyphens and
// apostrophes weigh only when the texts are otherwise equal.
using TypeOptionsComparaison = Cardinal;
inline constexpr TypeOptionsComparaison ocIgnorerCasse = 0x1;
inline constexpr TypeOptionsComparaison ocIgnorerAccents = 0x2;
// String sort: punctuation is ordered like other characters, before digits
// and letters.
inline constexpr TypeOptionsComparaison ocTriChaines = 0x4;

// Compares the whole texts under the user's locale: -1, 0 or 1. Unknown
// option bits raise EArgumentException. Safe from any thread.
Integer ComparerChaines(StringView a, StringView b, TypeOptionsComparaison options = 0);

// The same ignoring case and accents.
Integer ComparerSansAccentNiCasse(StringView a, StringView b);

// A hash of the text, equal for the texts ComparerChaines finds equal under
// the same options: the hash of its collation key, since folding the case
// alone would part texts the locale holds equal (a decomposed accent, an
// ignorable character). Unknown option bits raise EArgumentException.
std::uint64_t HacherTexte(StringView texte, TypeOptionsComparaison options = 0);

// The text in the ASCII code page: an accented letter loses its accent,
// any other character outside ASCII becomes '?'. One byte per character
// (a surrogate pair is one character).
std::string ConvertirVersAscii(StringView texte);

// The canonical form of a text for a comparison mode: 1 lower case, 3 lower
// case through ASCII, any other mode the text unchanged.
String TransformerChaine(StringView texte, Integer mode);

// Month (1 to 12) and weekday (1 = Sunday ... 7 = Saturday) names of the
// user's locale, long or short, in the form they take inside a date
// ("septembre", "sept."). Another number raises ERangeError.
String NomMoisLocal(Integer mois, bool nomLong);
String NomJourLocal(Integer jour, bool nomLong);
