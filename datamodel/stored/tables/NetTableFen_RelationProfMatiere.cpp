#include "datamodel/stored/tables/NetTableFen_RelationProfMatiere.h"

#include "datamodel/resources/RelationProfMatiere.h"

const TypeDispositionStockee& DispositionRelationProfMatiere()
{
  using enum TypeGenreStocke;
  using enum TypeZeroReference;
  static const TypeDispositionStockee d{
    "TNetRelationProfMatiere",
    &TXiRelationProfMatiere::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationProfMatiere*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentProf", u"NumeroProf", &TXiProfesseur::InfoClasse, zrRequis),
     ChampReference(u"IdentMatiere", u"NumeroMatiere", &TXiMatiere::InfoClasse, zrRequis),
     ChampCopie(u"MatierePrincipale", gsBoolean), ChampCopie(u"CreationManuelle", gsBoolean)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationProfMatiere()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurRelationProfMatiere",
    u"RELATIONPROFMATIERE",
    &TXiRelationProfMatiere::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {0, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
    {{cProduitNonAssigne, TypeVersion(), &DispositionRelationProfMatiere()}},
    nullptr,
    nullptr};
  return i;
}
