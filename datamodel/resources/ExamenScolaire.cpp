#include "datamodel/resources/ExamenScolaire.h"

const TDescriptionRecord& DecrireRecord(const TypeExamenScolaire*)
{
  static const TDescriptionRecord d{
    "TypeExamenScolaire",
    {Champ(u"Ident", &TypeExamenScolaire::Ident), Champ(u"Libelle", &TypeExamenScolaire::Libelle)}};
  return d;
}
