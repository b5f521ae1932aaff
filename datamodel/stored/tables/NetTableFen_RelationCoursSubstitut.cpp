#include "datamodel/stored/tables/NetTableFen_RelationCoursSubstitut.h"

#include "datamodel/scheduling/RelationCoursSubstitut.h"

const TypeDispositionStockee& DispositionRelationCoursSubstitut()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{
    "TNetRelationCoursSubstitut",
    &TXiRelationCoursSubstitut::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationCoursSubstitut*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentCoursNormal", u"NumeroCoursNormal", &TXiCours::InfoClasse, TypeZeroReference::zrRequis),
     ChampReference(u"IdentCoursSubstitut", u"NumeroCoursSubstitut", &TXiCours::InfoClasse,
                    TypeZeroReference::zrRequis),
     ChampOctets(u"Domaine", 8)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationCoursSubstitut()
{
  static const TypeInstanciateurStocke i{"TInstanciateurRelationCoursSubstitut",
                                         u"RELATIONCOURSSUBSTITUT",
                                         &TXiRelationCoursSubstitut::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {8, 0, 1, 0}}},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionRelationCoursSubstitut()}},
                                         nullptr,
                                         nullptr};
  return i;
}
