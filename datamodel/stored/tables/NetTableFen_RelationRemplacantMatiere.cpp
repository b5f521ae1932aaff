#include "datamodel/stored/tables/NetTableFen_RelationRemplacantMatiere.h"

#include "datamodel/resources/RelationRemplacantMatiere.h"

const TypeDispositionStockee& DispositionRelationRemplacantMatiere()
{
  using enum TypeGenreStocke;
  using enum TypeZeroReference;
  static const TypeDispositionStockee d{
    "TNetRelationRemplacantMatiere",
    &TXiRelationRemplacantMatiere::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationRemplacantMatiere*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentRemplacant", u"NumeroRemplacant", &TXiProfesseur::InfoClasse, zrRequis),
     ChampReference(u"IdentMatiere", u"NumeroMatiere", &TXiMatiere::InfoClasse, zrRequis)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationRemplacantMatiere()
{
  static const TypeInstanciateurStocke i{"TInstanciateurRelationRemplacantMatiere",
                                         u"RELATIONREMPLACANTMATIERE",
                                         &TXiRelationRemplacantMatiere::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionRelationRemplacantMatiere()}},
                                         nullptr,
                                         nullptr};
  return i;
}
