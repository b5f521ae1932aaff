#include "datamodel/resources/SousMatiere.h"

const TDescriptionRecord& DecrireRecord(const TypeSousMatiere*)
{
  static const TDescriptionRecord d{"TypeSousMatiere",
                                    {Champ(u"Ident", &TypeSousMatiere::Ident),
                                     Champ(u"Libelle", &TypeSousMatiere::Libelle),
                                     Champ(u"NumeroMatiereMere", &TypeSousMatiere::NumeroMatiereMere)}};
  return d;
}

TXiSousMatiere::TXiSousMatiere(TXiMatiere* AMatieres)
{
  DeclarerTableDeMemeType<TXiSousMatiere>(AMatieres);
  Reference(u"NumeroMatiereMere", AMatieres, false);
}
