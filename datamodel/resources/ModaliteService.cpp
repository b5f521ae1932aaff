#include "datamodel/resources/ModaliteService.h"

const TDescriptionRecord& DecrireRecord(const TypeModaliteService*)
{
  static const TDescriptionRecord d{"TypeModaliteService",
                                    {Champ(u"Ident", &TypeModaliteService::Ident),
                                     Champ(u"OrigineCreation", &TypeModaliteService::OrigineCreation),
                                     Champ(u"Libelle", &TypeModaliteService::Libelle)}};
  return d;
}
