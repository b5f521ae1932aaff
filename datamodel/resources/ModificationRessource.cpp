#include "datamodel/resources/ModificationRessource.h"

const TDescriptionRecord& DecrireRecord(const TypeModificationRessource*)
{
  using M = TypeModificationRessource;
  static const TDescriptionRecord d{
    "TypeModificationRessource",
    {Champ(u"Ident", &M::Ident), Champ(u"GenreRessourceEx", &M::GenreRessourceEx),
     Champ(u"NumeroRessource", &M::NumeroRessource), Champ(u"GenreModification", &M::GenreModification),
     // Its 52 dates are its stored image.
     Champ(u"DatesModification", &M::DatesModification, &TInfoTypeTableauFixe<TypeDatesParSemaine>::Info)}};
  return d;
}

TXiModificationRessource::TXiModificationRessource()
{
  DeclarerTableDeMemeType<TXiModificationRessource>();
  IndexRessource = DeclarerIndex(true, {u"GenreRessourceEx", u"NumeroRessource", u"GenreModification"});
}
