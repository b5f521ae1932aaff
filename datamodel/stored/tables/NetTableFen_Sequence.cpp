#include "datamodel/stored/tables/NetTableFen_Sequence.h"

#include "datamodel/timetable/Sequence.h"

namespace {
std::vector<TypeChampStocke> ChampsSequenceStockee(Boolean ACourte)
{
  using enum TypeGenreStocke;
  return {ChampCopie(u"Ident", gsCardinal),
          ACourte ? ChampChaineCourte(u"CodeSequence", 2) : ChampCopie(u"CodeSequence", gsString),
          ChampCopie(u"PlaceDebut", gsCardinal), ChampCopie(u"DureeSequence", gsCardinal)};
}
} // namespace

const TypeDispositionStockee& DispositionSequence()
{
  static const TypeDispositionStockee d{"TNetSequence",
                                        &TXiSequence::InfoClasse,
                                        &DecrireRecord(static_cast<const TypeSequenceDuJour*>(nullptr)),
                                        ChampsSequenceStockee(false),
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionSequenceFenAvant20_0_0()
{
  static const TypeDispositionStockee d{"TNetSequenceFenAvant20_0_0",
                                        &TXiSequence::InfoClasse,
                                        &DecrireRecord(static_cast<const TypeSequenceDuJour*>(nullptr)),
                                        ChampsSequenceStockee(true),
                                        false,
                                        nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurSequence()
{
  static const TypeInstanciateurStocke i{"TInstanciateurSequence",
                                         u"SEQUENCE",
                                         &TXiSequence::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {16, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion{20}, &DispositionSequenceFenAvant20_0_0()},
                                          {cProduitNonAssigne, TypeVersion(), &DispositionSequence()}},
                                         nullptr,
                                         nullptr};
  return i;
}
