#include "datamodel/resources/Groupe.h"

const TDescriptionRecord& DecrireRecord(const TypeGroupe*)
{
  static const TDescriptionRecord d{"TypeGroupe",
                                    {Champ(u"Ident", &TypeGroupe::Ident), Champ(u"Nom", &TypeGroupe::Nom)}};
  return d;
}
