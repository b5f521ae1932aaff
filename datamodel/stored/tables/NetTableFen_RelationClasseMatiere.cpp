#include "datamodel/stored/tables/NetTableFen_RelationClasseMatiere.h"

#include "datamodel/scheduling/RelationClasseMatiere.h"

const TypeDispositionStockee& DispositionRelationClasseMatiere()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{
    "TNetRelationClasseMatiere",
    &TXiRelationClasseMatiere::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationClasseMatiere*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentClasse", u"NumeroClasse", &TXiClasse::InfoClasse, TypeZeroReference::zrRequis),
     ChampReference(u"IdentMatiere", u"NumeroMatiere", &TXiMatiere::InfoClasse, TypeZeroReference::zrRequis),
     ChampCopie(u"Poids", gsCardinal)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationClasseMatiere()
{
  static const TypeInstanciateurStocke i{"TInstanciateurRelationClasseMatiere",
                                         u"RELATIONCLASSEMATIERE",
                                         &TXiRelationClasseMatiere::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionRelationClasseMatiere()}},
                                         nullptr,
                                         nullptr};
  return i;
}
