#include "datamodel/stored/tables/NetTableFen_RelationAbsenceRessourceProf.h"

#include "datamodel/scheduling/RelationAbsenceRessourceProf.h"

const TypeDispositionStockee& DispositionRelationAbsenceRessourceProf()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{
    "TNetRelationAbsenceRessourceProf",
    &TXiRelationAbsenceRessourceProf::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationAbsenceRessourceProf*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentAbsenceRessource", u"NumeroAbsenceRessource", &TXiAbsenceRessource::InfoClasse,
                    TypeZeroReference::zrRequis),
     ChampReference(u"IdentProf", u"NumeroProf", &TXiProfesseur::InfoClasse, TypeZeroReference::zrRequis)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationAbsenceRessourceProf()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurRelationAbsenceRessourceProf",
    u"RELATIONABSENCERESSOURCEPROF",
    &TXiRelationAbsenceRessourceProf::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
    {{cProduitNonAssigne, TypeVersion(), &DispositionRelationAbsenceRessourceProf()}},
    nullptr,
    nullptr};
  return i;
}
