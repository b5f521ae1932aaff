#include "datamodel/stored/tables/NetTableFen_JourFerie.h"

#include "datamodel/timetable/JourFerie.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordJourFerie()
{
  return &DecrireRecord(static_cast<const TypeJourFerie*>(nullptr));
}
} // namespace

const TypeDispositionStockee& DispositionJourFerie()
{
  static const TypeDispositionStockee d{"TNetJourFerie",
                                        &TXiJourFerie::InfoClasse,
                                        RecordJourFerie(),
                                        {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"DateDebut", gsDateTime),
                                         ChampCopie(u"DateFin", gsDateTime), ChampCopie(u"Libelle", gsString)},
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionJourFerieORVOAvantFenmor()
{
  static const TypeDispositionStockee d{
    "TNetJourFerieORVOAvantFenmor",
    &TXiJourFerie::InfoClasse,
    RecordJourFerie(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"DateDebut", gsDateTime), ChampCopie(u"DateFin", gsDateTime)},
    false,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionJourFerieDlmAvantFenmor()
{
  static const TypeDispositionStockee d{"TNetJourFerieDlmAvantFenmor",
                                        &TXiJourFerie::InfoClasse,
                                        RecordJourFerie(),
                                        {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"DateDebut", gsDateTime),
                                         ChampCopie(u"DateFin", gsDateTime), ChampChaineCourte(u"Libelle", 80)},
                                        false,
                                        nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurJourFerie()
{
  static const TypeInstanciateurStocke i{"TInstanciateurJourFerie",
                                         u"JOURFERIE",
                                         &TXiJourFerie::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}},
                                         {{cProduitORVO, TypeVersion{20}, &DispositionJourFerieORVOAvantFenmor()},
                                          {cProduitDalmire, TypeVersion{20}, &DispositionJourFerieDlmAvantFenmor()},
                                          {cProduitNonAssigne, TypeVersion(), &DispositionJourFerie()}},
                                         nullptr,
                                         nullptr};
  return i;
}
