#include "datamodel/resources/DivisionGEP.h"

const TDescriptionRecord& DecrireRecord(const TypeDivisionGEP*)
{
  static const TDescriptionRecord d{"TypeDivisionGEP",
                                    {Champ(u"Ident", &TypeDivisionGEP::Ident), Champ(u"Nom", &TypeDivisionGEP::Nom)}};
  return d;
}
