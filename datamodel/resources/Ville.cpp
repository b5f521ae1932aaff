#include "datamodel/resources/Ville.h"

const TDescriptionRecord& DecrireRecord(const TypeVille*)
{
  static const TDescriptionRecord d{"TypeVille", {Champ(u"Ident", &TypeVille::Ident), Champ(u"Nom", &TypeVille::Nom)}};
  return d;
}
