#include "datamodel/timetable/Discipline.h"

const TDescriptionRecord& DecrireRecord(const TypeDiscipline*)
{
  static const TDescriptionRecord d{"TypeDiscipline",
                                    {Champ(u"Ident", &TypeDiscipline::Ident), Champ(u"Nom", &TypeDiscipline::Nom),
                                     Champ(u"NumeroDisciplineGEP", &TypeDiscipline::NumeroDisciplineGEP),
                                     Champ(u"Libelle", &TypeDiscipline::Libelle)}};
  return d;
}

TXiDiscipline_Base::TXiDiscipline_Base()
{
  DeclarerTableDeMemeType<TXiDiscipline>();
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexDisciplineGEP = DeclarerIndex(false, {u"NumeroDisciplineGEP"});
}
