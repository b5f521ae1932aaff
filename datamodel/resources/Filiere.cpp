#include "datamodel/resources/Filiere.h"

const TDescriptionRecord& DecrireRecord(const TypeFiliere*)
{
  static const TDescriptionRecord d{"TypeFiliere",
                                    {Champ(u"Ident", &TypeFiliere::Ident), Champ(u"Libelle", &TypeFiliere::Libelle)}};
  return d;
}
