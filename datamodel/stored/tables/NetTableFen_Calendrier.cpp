#include "datamodel/stored/tables/NetTableFen_Calendrier.h"

#include "datamodel/timetable/Calendrier.h"

namespace {
using enum TypeGenreStocke;

std::vector<TypeChampStocke> ChampsCalendrier(Boolean ACourant)
{
  return {ChampCopie(u"Ident", gsCardinal),
          ACourant ? ChampCopie(u"Libelle", gsString) : ChampChaineCourte(u"Libelle", 25),
          ChampCopie(u"ModeleCalendrier", gsEnumeration), ChampCopie(u"Rang", gsCardinal)};
}

const TDescriptionRecord* RecordCalendrier()
{
  return &DecrireRecord(static_cast<const TypeCalendrier*>(nullptr));
}
} // namespace

const TypeDispositionStockee& DispositionCalendrier()
{
  static const TypeDispositionStockee d{
    "TNetCalendrier", &TXiCalendrier::InfoClasse, RecordCalendrier(), ChampsCalendrier(true), true, nullptr};
  return d;
}

const TypeDispositionStockee& DispositionCalendrierFenAvant2000()
{
  static const TypeDispositionStockee d{"TNetCalendrierFenAvant2000",
                                        &TXiCalendrier::InfoClasse,
                                        RecordCalendrier(),
                                        ChampsCalendrier(false),
                                        false,
                                        nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurCalendrier()
{
  static const TypeInstanciateurStocke i{"TInstanciateurCalendrier",
                                         u"CALENDRIER",
                                         &TXiCalendrier::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion{20}, &DispositionCalendrierFenAvant2000()},
                                          {cProduitNonAssigne, TypeVersion(), &DispositionCalendrier()}},
                                         nullptr,
                                         nullptr};
  return i;
}
