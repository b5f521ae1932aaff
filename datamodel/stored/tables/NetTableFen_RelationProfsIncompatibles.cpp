#include "datamodel/stored/tables/NetTableFen_RelationProfsIncompatibles.h"

#include "datamodel/resources/RelationProfsIncompatibles.h"

const TypeDispositionStockee& DispositionRelationProfsIncompatibles()
{
  using enum TypeGenreStocke;
  using enum TypeZeroReference;
  static const TypeDispositionStockee d{
    "TNetRelationProfsIncompatibles",
    &TXiRelationProfsIncompatibles::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationProfsIncompatibles*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentProf1", u"NumeroProf1", &TXiProfesseur::InfoClasse, zrRequis),
     ChampReference(u"IdentProf2", u"NumeroProf2", &TXiProfesseur::InfoClasse, zrRequis)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationProfsIncompatibles()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurRelationProfsIncompatibles",
    u"RELATIONPROFSINCOMPATIBLES",
    &TXiRelationProfsIncompatibles::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
    {{cProduitNonAssigne, TypeVersion(), &DispositionRelationProfsIncompatibles()}},
    nullptr,
    nullptr};
  return i;
}
