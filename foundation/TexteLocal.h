// Locale-aware text: the one place where the program's case mappings and
// text comparisons under the user's locale are made (on ICU). The user's
// locale is French unless the settings say otherwise.
#pragma once

#include "foundation/Types.h"

// Upper and lower case of the whole text under the user's locale.
String AnsiUpperCase(StringView texte);
String AnsiLowerCase(StringView texte);
