#include "datamodel/resources/GroupeGEP.h"

const TDescriptionRecord& DecrireRecord(const TypeGroupeGEP*)
{
  static const TDescriptionRecord d{"TypeGroupeGEP",
                                    {Champ(u"Ident", &TypeGroupeGEP::Ident), Champ(u"Nom", &TypeGroupeGEP::Nom)}};
  return d;
}
