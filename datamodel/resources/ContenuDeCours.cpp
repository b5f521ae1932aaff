#include "datamodel/resources/ContenuDeCours.h"

const TDescriptionRecord& DecrireRecord(const TypeContenuDeCours*)
{
  using C = TypeContenuDeCours;
  static const TDescriptionRecord d{"TypeContenuDeCours",
                                    {Champ(u"Ident", &C::Ident), Champ(u"NumeroCategorie", &C::NumeroCategorie),
                                     Champ(u"Titre", &C::Titre), Champ(u"Libelle", &C::Libelle)}};
  return d;
}

TXiContenuDeCours::TXiContenuDeCours(TXiClientServeur_* ACategories)
{
  DeclarerTableDeMemeType<TXiContenuDeCours>(ACategories);
  IndexCategorie = DeclarerIndex(false, {u"NumeroCategorie"});
  Reference(u"NumeroCategorie", ACategories, true);
}
