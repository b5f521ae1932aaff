#include "datamodel/stored/tables/NetTableFen_ContraintesProfesseur.h"

#include "datamodel/resources/ContraintesProfesseur.h"

const TypeDispositionStockee& DispositionContraintesProfesseur()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{
    "TNetContraintesProfesseur",
    &TXiContraintesProfesseur::InfoClasse,
    &DecrireRecord(static_cast<const TypeContraintesProfesseur*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"TravailEnDemiJournee", gsBoolean),
     ChampCopie(u"MaxHeuresParJour", gsCardinal), ChampCopie(u"MaxHeuresMatin", gsCardinal),
     ChampCopie(u"MaxHeuresApresMidi", gsCardinal), ChampCopie(u"MaxMatinsTravailles", gsCardinal),
     ChampCopie(u"MaxApresMidisTravailles", gsCardinal), ChampCopie(u"JoursLibresGarantis", gsCardinal),
     ChampCopie(u"DemiJoursLibresGarantis", gsCardinal), ChampCopie(u"JoursEcourtesAuPlusTotGarantis", gsCardinal),
     ChampCopie(u"NombreHeuresEcourteesAuPlusTot", gsCardinal),
     ChampCopie(u"JoursEcourtesAuPlusTardGarantis", gsCardinal),
     ChampCopie(u"NombreHeuresEcourteesAuPlusTard", gsCardinal), ChampOctets(u"JoursConcernesDemiPension", 1)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurContraintesProfesseur()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurContraintesProfesseur",
    u"CONTRAINTESPROFESSEUR",
    &TXiContraintesProfesseur::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {16, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitNonAssigne, TypeVersion(), &DispositionContraintesProfesseur()}},
    nullptr,
    nullptr};
  return i;
}
