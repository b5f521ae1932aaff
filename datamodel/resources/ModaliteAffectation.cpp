#include "datamodel/resources/ModaliteAffectation.h"

const TDescriptionRecord& DecrireRecord(const TypeModaliteAffectation*)
{
  static const TDescriptionRecord d{"TypeModaliteAffectation",
                                    {Champ(u"Ident", &TypeModaliteAffectation::Ident),
                                     Champ(u"OrigineCreation", &TypeModaliteAffectation::OrigineCreation),
                                     Champ(u"Libelle", &TypeModaliteAffectation::Libelle)}};
  return d;
}
