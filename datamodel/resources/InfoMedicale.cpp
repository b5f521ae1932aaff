#include "datamodel/resources/InfoMedicale.h"

const TDescriptionRecord& DecrireRecord(const TypeInfoMedicale*)
{
  using I = TypeInfoMedicale;
  static const TDescriptionRecord d{"TypeInfoMedicale",
                                    {Champ(u"Ident", &I::Ident), Champ(u"Libelle", &I::Libelle),
                                     Champ(u"TypeInfo", &I::TypeInfo), Champ(u"Alimentaire", &I::Alimentaire)}};
  return d;
}

TXiInfoMedicale::TXiInfoMedicale()
{
  DeclarerTableDeMemeType<TXiInfoMedicale>();
  IndexTypeLibelle = DeclarerIndex(true, {u"TypeInfo", u"Libelle"});
}
