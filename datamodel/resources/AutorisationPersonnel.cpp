#include "datamodel/resources/AutorisationPersonnel.h"

const TDescriptionRecord& DecrireRecord(const TypeAutorisationPersonnel*)
{
  static const TDescriptionRecord d{
    "TypeAutorisationPersonnel",
    {Champ(u"Ident", &TypeAutorisationPersonnel::Ident), Champ(u"Libelle", &TypeAutorisationPersonnel::Libelle)}};
  return d;
}
