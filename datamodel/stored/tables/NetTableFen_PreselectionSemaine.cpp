#include "datamodel/stored/tables/NetTableFen_PreselectionSemaine.h"

#include "datamodel/scheduling/PreselectionSemaine.h"

const TypeDispositionStockee& DispositionPreselectionSemaine()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{
    "TNetPreselectionSemaine",
    &TXiPreselectionSemaine::InfoClasse,
    &DecrireRecord(static_cast<const TypePreselectionSemaine*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"Libelle", gsString), ChampOctets(u"Domaine", 8)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurPreselectionSemaine()
{
  static const TypeInstanciateurStocke i{"TInstanciateurPreselectionSemaine",
                                         u"PERIODEPERSONNALISEE",
                                         &TXiPreselectionSemaine::InfoClasse,
                                         {{cProduitFenmor, {22, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionPreselectionSemaine()}},
                                         nullptr,
                                         nullptr};
  return i;
}
