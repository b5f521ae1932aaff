#include "datamodel/stored/tables/NetTableFen_RelationProfPoleDisciplinaire.h"

#include "datamodel/resources/RelationProfPoleDisciplinaire.h"

const TypeDispositionStockee& DispositionRelationProfPoleDisciplinaire()
{
  using enum TypeGenreStocke;
  using enum TypeZeroReference;
  static const TypeDispositionStockee d{
    "TNetRelationProfPoleDisciplinaire",
    &TXiRelationProfPoleDisciplinaire::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationProfPoleDisciplinaire*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentProf", u"NumeroProf", &TXiProfesseur::InfoClasse, zrRequis),
     ChampReference(u"IdentPole", u"NumeroPole", &TXiPoleDisciplinaire::InfoClasse, zrRequis)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationProfPoleDisciplinaire()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurRelationProfPoleDisciplinaire",
    u"RELATIONPROFPOLEDISCIPLINAIRE",
    &TXiRelationProfPoleDisciplinaire::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
    {{cProduitNonAssigne, TypeVersion(), &DispositionRelationProfPoleDisciplinaire()}},
    nullptr,
    nullptr};
  return i;
}
