#include "foundation/serialisation/InfoType.h"

#include <array>

String NomGenre(TypeGenre genre)
{
  static constexpr std::array<const char*, 22> Noms{
    "tkUnknown", "tkInteger",  "tkChar",    "tkEnumeration", "tkFloat",   "tkString",   "tkSet",    "tkClass",
    "tkMethod",  "tkWChar",    "tkLString", "tkWString",     "tkVariant", "tkArray",    "tkRecord", "tkInterface",
    "tkInt64",   "tkDynArray", "tkUString", "tkClassRef",    "tkPointer", "tkProcedure"};
  const auto i = static_cast<std::size_t>(genre);
  return AsciiVersChaine(i < Noms.size() ? Noms[i] : "tkUnknown");
}
