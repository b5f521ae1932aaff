#include "platform/graphics/ModuleRessources.h"

#include <map>
#include <utility>

namespace {
String Clef(StringView ANom)
{
  String r(ANom);
  for (Char& c : r)
    if (c >= u'a' && c <= u'z')
      c = static_cast<Char>(c - u'a' + u'A');
  return r;
}

std::map<std::pair<TypeRessource, String>, std::span<const Byte>>& Table()
{
  static std::map<std::pair<TypeRessource, String>, std::span<const Byte>> table;
  return table;
}
} // namespace

void TModuleRessources::Ajouter(TypeRessource AType, StringView ANom, std::span<const Byte> AOctets)
{
  Table()[{AType, Clef(ANom)}] = AOctets;
}

Boolean TModuleRessources::Trouver(TypeRessource AType, StringView ANom, std::span<const Byte>& AOctets)
{
  auto it = Table().find({AType, Clef(ANom)});
  if (it == Table().end())
    return false;
  AOctets = it->second;
  return true;
}

void TModuleRessources::Retirer(TypeRessource AType, StringView ANom)
{
  Table().erase({AType, Clef(ANom)});
}
