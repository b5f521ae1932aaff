#include "datamodel/stored/tables/NetTableFen_RelationSalles.h"

#include "datamodel/timetable/RelationSalles.h"

const TypeDispositionStockee& DispositionRelationSalles()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{
    "TNetRelationSalles",
    &TXiRelationSalles::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationSalles*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentGroupe", u"NumeroGroupe", &TXiSalle::InfoClasse, TypeZeroReference::zrRequis),
     ChampReference(u"IdentSalle", u"NumeroSalle", &TXiSalle::InfoClasse, TypeZeroReference::zrRequis),
     ChampCopie(u"PrioriteSalle", gsCardinal)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationSalles()
{
  static const TypeInstanciateurStocke i{"TInstanciateurRelationSalles",
                                         u"RELATIONSALLES",
                                         &TXiRelationSalles::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionRelationSalles()}},
                                         nullptr,
                                         nullptr};
  return i;
}
