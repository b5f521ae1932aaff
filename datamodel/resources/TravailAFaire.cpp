#include "datamodel/resources/TravailAFaire.h"

#include "foundation/serialisation/InfoType.h"

const TDescriptionRecord& DecrireRecord(const TypeTravailAFaire*)
{
  using T = TypeTravailAFaire;
  static const TDescriptionRecord d{"TypeTravailAFaire",
                                    {Champ(u"Ident", &T::Ident), Champ(u"Date", &T::Date, &InfoTypeTDateTime),
                                     Champ(u"Libelle", &T::Libelle), Champ(u"GenreTAF", &T::GenreTAF),
                                     Champ(u"Titre", &T::Titre)}};
  return d;
}

TXiTravailAFaire::TXiTravailAFaire()
{
  DeclarerTableDeMemeType<TXiTravailAFaire>();
  IndexDate = DeclarerIndex(false, {u"Date"});
}
