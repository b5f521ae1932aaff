#include "datamodel/resources/PartieDeClasse.h"

const TDescriptionRecord& DecrireRecord(const TypePartieDeClasse*)
{
  static const TDescriptionRecord d{
    "TypePartieDeClasse",
    {Champ(u"Ident", &TypePartieDeClasse::Ident), Champ(u"Libelle", &TypePartieDeClasse::Libelle)}};
  return d;
}
