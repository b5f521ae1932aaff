#include "datamodel/timetable/DisciplineGEP.h"

const TDescriptionRecord& DecrireRecord(const TypeDisciplineGEP*)
{
  static const TDescriptionRecord d{"TypeDisciplineGEP",
                                    {Champ(u"Ident", &TypeDisciplineGEP::Ident), Champ(u"Nom", &TypeDisciplineGEP::Nom),
                                     Champ(u"Libelle", &TypeDisciplineGEP::Libelle)}};
  return d;
}
