#include "datamodel/stored/tables/NetTableFen_RelationPartiesDeClasse.h"

#include "datamodel/resources/RelationPartiesDeClasse.h"

const TypeDispositionStockee& DispositionRelationPartiesDeClasse()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{
    "TNetRelationPartiesDeClasse",
    &TXiRelationPartiesDeClasse::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationPartiesDeClasse*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentPartie1", u"NumeroPartie1", &TXiPartieDeClasse::InfoClasse, TypeZeroReference::zrRequis),
     ChampReference(u"IdentPartie2", u"NumeroPartie2", &TXiPartieDeClasse::InfoClasse, TypeZeroReference::zrRequis),
     ChampCopie(u"Obligatoire", gsBoolean), ChampCopie(u"CreationManuelle", gsBoolean)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationPartiesDeClasse()
{
  static const TypeInstanciateurStocke i{"TInstanciateurRelationPartiesDeClasse",
                                         u"RELATIONPARTIESDECLASSE",
                                         &TXiRelationPartiesDeClasse::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionRelationPartiesDeClasse()}},
                                         nullptr,
                                         nullptr};
  return i;
}
