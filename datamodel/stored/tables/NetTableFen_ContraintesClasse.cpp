#include "datamodel/stored/tables/NetTableFen_ContraintesClasse.h"

#include "datamodel/resources/ContraintesClasse.h"

const TypeDispositionStockee& DispositionContraintesClasse()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{
    "TNetContraintesClasse",
    &TXiContraintesClasse::InfoClasse,
    &DecrireRecord(static_cast<const TypeContraintesClasse*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"TravailEnDemiJournee", gsBoolean),
     ChampCopie(u"MaxHeuresParJour", gsCardinal), ChampCopie(u"MaxHeuresMatin", gsCardinal),
     ChampCopie(u"MaxHeuresApresMidi", gsCardinal), ChampCopie(u"MaxMatinsTravailles", gsCardinal),
     ChampCopie(u"MaxApresMidisTravailles", gsCardinal), ChampCopie(u"JoursEcourtesAuPlusTotGarantis", gsCardinal),
     ChampCopie(u"NombreHeuresEcourteesAuPlusTot", gsCardinal),
     ChampCopie(u"JoursEcourtesAuPlusTardGarantis", gsCardinal),
     ChampCopie(u"NombreHeuresEcourteesAuPlusTard", gsCardinal), ChampOctets(u"JoursConcernesDemiPension", 1)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurContraintesClasse()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurContraintesClasse",
    u"CONTRAINTESCLASSE",
    &TXiContraintesClasse::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {16, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitNonAssigne, TypeVersion(), &DispositionContraintesClasse()}},
    nullptr,
    nullptr};
  return i;
}
