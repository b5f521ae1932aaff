#include "datamodel/stored/tables/NetTableFen_Partition.h"

#include "datamodel/resources/Partition.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordPartitionStockee()
{
  return &DecrireRecord(static_cast<const TypePartition*>(nullptr));
}
} // namespace

const TypeDispositionStockee& DispositionPartition()
{
  static const TypeDispositionStockee d{
    "TNetPartition",
    &TXiPartition::InfoClasse,
    RecordPartitionStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"Nom", gsString),
     ChampReference(u"IdentClasse", u"NumeroClasse", &TXiClasse::InfoClasse, TypeZeroReference::zrRequis),
     ChampCopie(u"CouleurParties", gsInteger), ChampCopie(u"GenerationAutomatique", gsEnumeration),
     ChampCopie(u"GAEV", gsBoolean, u"Gaev")},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionPartitionORVOAvantFenmor()
{
  static const TypeDispositionStockee d{
    "TNetPartitionORVOAvantFenmor",
    &TXiPartition::InfoClasse,
    RecordPartitionStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Nom", 12),
     ChampReference(u"IdentClasse", u"NumeroClasse", &TXiClasse::InfoClasse, TypeZeroReference::zrRequis),
     ChampCopie(u"CouleurParties", gsInteger), ChampCopie(u"GenerationAutomatique", gsEnumeration),
     ChampConstante(u"Gaev", 0)},
    false,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurPartition()
{
  static const TypeInstanciateurStocke i{"TInstanciateurPartition",
                                         u"PARTITION",
                                         &TXiPartition::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
                                         {{cProduitORVO, TypeVersion{20}, &DispositionPartitionORVOAvantFenmor()},
                                          {cProduitNonAssigne, TypeVersion(), &DispositionPartition()}},
                                         nullptr,
                                         nullptr};
  return i;
}
