#include "datamodel/stored/tables/NetTableFen_SequenceGrille.h"

#include "datamodel/timetable/Sequence.h"

namespace {
std::vector<TypeChampStocke> ChampsSequenceGrilleStockee(Boolean ACourte)
{
  using enum TypeGenreStocke;
  return {ChampCopie(u"Ident", gsCardinal), ACourte ? ChampChaineCourte(u"Nom", 3) : ChampCopie(u"Nom", gsString),
          ChampCopie(u"AffichageSequence[PourEcran]", gsBoolean),
          ChampCopie(u"AffichageSequence[PourImpression]", gsBoolean)};
}
} // namespace

const TypeDispositionStockee& DispositionSequenceGrille()
{
  static const TypeDispositionStockee d{"TNetSequenceGrille",
                                        &TXiSequenceGrille::InfoClasse,
                                        &DecrireRecord(static_cast<const TypeSequenceGrille*>(nullptr)),
                                        ChampsSequenceGrilleStockee(false),
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionSequenceGrilleFenAvant2000()
{
  static const TypeDispositionStockee d{"TNetSequenceGrilleFenAvant2000",
                                        &TXiSequenceGrille::InfoClasse,
                                        &DecrireRecord(static_cast<const TypeSequenceGrille*>(nullptr)),
                                        ChampsSequenceGrilleStockee(true),
                                        false,
                                        nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurSequenceGrille()
{
  static const TypeInstanciateurStocke i{"TInstanciateurSequenceGrille",
                                         u"SEQUENCEGRILLE",
                                         &TXiSequenceGrille::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {16, 0, 0, 0}}},
                                         {{cProduitDalmire, TypeVersion{20}, &DispositionSequenceGrilleFenAvant2000()},
                                          {cProduitNonAssigne, TypeVersion(), &DispositionSequenceGrille()}},
                                         nullptr,
                                         nullptr};
  return i;
}
