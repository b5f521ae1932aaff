#include "datamodel/resources/Grade.h"

const TDescriptionRecord& DecrireRecord(const TypeGrade*)
{
  static const TDescriptionRecord d{"TypeGrade",
                                    {Champ(u"Ident", &TypeGrade::Ident),
                                     Champ(u"OrigineCreation", &TypeGrade::OrigineCreation),
                                     Champ(u"Libelle", &TypeGrade::Libelle)}};
  return d;
}
