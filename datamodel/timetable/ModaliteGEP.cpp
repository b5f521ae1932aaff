#include "datamodel/timetable/ModaliteGEP.h"

const TDescriptionRecord& DecrireRecord(const TypeModaliteGEP*)
{
  static const TDescriptionRecord d{"TypeModaliteGEP",
                                    {Champ(u"Ident", &TypeModaliteGEP::Ident), Champ(u"Code", &TypeModaliteGEP::Code),
                                     Champ(u"Libelle", &TypeModaliteGEP::Libelle)}};
  return d;
}
