#include "datamodel/stored/tables/NetTableFen_RelationProfNiveau.h"

#include "datamodel/resources/RelationProfNiveau.h"

const TypeDispositionStockee& DispositionRelationProfNiveau()
{
  using enum TypeGenreStocke;
  using enum TypeZeroReference;
  static const TypeDispositionStockee d{
    "TNetRelationProfNiveau",
    &TXiRelationProfNiveau::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationProfNiveau*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentProf", u"NumeroProf", &TXiProfesseur::InfoClasse, zrRequis),
     ChampReference(u"IdentNiveau", u"NumeroNiveau", &TXiNiveau::InfoClasse, zrRequis),
     ChampCopie(u"Ordre", gsCardinal), ChampCopie(u"NombreMaxClasses", gsCardinal),
     ChampCopie(u"CreationManuelle", gsBoolean)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationProfNiveau()
{
  static const TypeInstanciateurStocke i{"TInstanciateurRelationProfNiveau",
                                         u"RELATIONPROFNIVEAU",
                                         &TXiRelationProfNiveau::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionRelationProfNiveau()}},
                                         nullptr,
                                         nullptr};
  return i;
}
