#include "datamodel/stored/tables/NetTableFen_RelationCoursEtiquette.h"

#include "datamodel/timetable/EtiquetteCours.h"

const TypeDispositionStockee& DispositionRelationCoursEtiquette()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{
    "TNetRelationCoursEtiquette",
    &TXiRelationCoursEtiquette::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationCoursEtiquette*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentCours", u"NumeroCours", &TXiCours::InfoClasse, TypeZeroReference::zrRequis),
     ChampReference(u"IdentEtiquetteCours", u"NumeroEtiquetteCours", &TXiEtiquetteCours::InfoClasse,
                    TypeZeroReference::zrRequis),
     ChampCopie(u"Semaine", gsCardinal)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationCoursEtiquette()
{
  static const TypeInstanciateurStocke i{"TInstanciateurRelationCoursEtiquette",
                                         u"RELATIONCOURSETIQUETTE",
                                         &TXiRelationCoursEtiquette::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {10, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionRelationCoursEtiquette()}},
                                         nullptr,
                                         nullptr};
  return i;
}
