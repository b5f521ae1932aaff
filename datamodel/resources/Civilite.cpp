#include "datamodel/resources/Civilite.h"

const TDescriptionRecord& DecrireRecord(const TypeCivilite*)
{
  static const TDescriptionRecord d{"TypeCivilite",
                                    {Champ(u"Ident", &TypeCivilite::Ident), Champ(u"Libelle", &TypeCivilite::Libelle)}};
  return d;
}
