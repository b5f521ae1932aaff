#include "datamodel/scheduling/PreselectionSemaine.h"

const TDescriptionRecord& DecrireRecord(const TypePreselectionSemaine*)
{
  using P = TypePreselectionSemaine;
  static const TDescriptionRecord d{
    "TypePreselectionSemaine",
    {Champ(u"Ident", &P::Ident), Champ(u"Libelle", &P::Libelle), Champ(u"Domaine", &P::Domaine)}};
  return d;
}

TXiPreselectionSemaine::TXiPreselectionSemaine()
{
  DeclarerTableDeMemeType<TXiPreselectionSemaine>();
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}
