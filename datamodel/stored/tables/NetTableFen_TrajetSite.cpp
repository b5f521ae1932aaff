#include "datamodel/stored/tables/NetTableFen_TrajetSite.h"

#include "datamodel/timetable/TrajetSite.h"

const TypeDispositionStockee& DispositionTrajetSite()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{
    "TNetTrajetSite",
    &TXiTrajetSite::InfoClasse,
    &DecrireRecord(static_cast<const TypeTrajetSite*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentSiteA", u"NumeroSiteA", &TXiSite::InfoClasse, TypeZeroReference::zrRequis),
     ChampReference(u"IdentSiteB", u"NumeroSiteB", &TXiSite::InfoClasse, TypeZeroReference::zrRequis),
     ChampCopie(u"DureeTrajet", gsDouble)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurTrajetSite()
{
  static const TypeInstanciateurStocke i{"TInstanciateurTrajetSite",
                                         u"TRAJETSITE",
                                         &TXiTrajetSite::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionTrajetSite()}},
                                         nullptr,
                                         nullptr};
  return i;
}
