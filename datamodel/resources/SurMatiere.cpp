#include "datamodel/resources/SurMatiere.h"

const TDescriptionRecord& DecrireRecord(const TypeSurMatiere*)
{
  static const TDescriptionRecord d{
    "TypeSurMatiere", {Champ(u"Ident", &TypeSurMatiere::Ident), Champ(u"Libelle", &TypeSurMatiere::Libelle)}};
  return d;
}
