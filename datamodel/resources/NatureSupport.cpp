#include "datamodel/resources/NatureSupport.h"

const TDescriptionRecord& DecrireRecord(const TypeNatureSupport*)
{
  static const TDescriptionRecord d{"TypeNatureSupport",
                                    {Champ(u"Ident", &TypeNatureSupport::Ident),
                                     Champ(u"OrigineCreation", &TypeNatureSupport::OrigineCreation),
                                     Champ(u"Libelle", &TypeNatureSupport::Libelle)}};
  return d;
}
