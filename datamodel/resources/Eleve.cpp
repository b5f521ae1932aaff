#include "datamodel/resources/Eleve.h"

const TDescriptionRecord& DecrireRecord(const TypeEleve*)
{
  static const TDescriptionRecord d{
    "TypeEleve",
    {Champ(u"Ident", &TypeEleve::Ident), Champ(u"Nom", &TypeEleve::Nom), Champ(u"Prenom", &TypeEleve::Prenom)}};
  return d;
}
