#include "datamodel/resources/FichierExterne.h"

const TDescriptionRecord& DecrireRecord(const TypeFichierExterne*)
{
  static const TDescriptionRecord d{
    "TypeFichierExterne", {Champ(u"Ident", &TypeFichierExterne::Ident), Champ(u"Nom", &TypeFichierExterne::Nom)}};
  return d;
}
