#include "datamodel/stored/tables/NetTableFen_Departement.h"

#include "datamodel/resources/Departement.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordDepartementStocke()
{
  return &DecrireRecord(static_cast<const TypeDepartement*>(nullptr));
}

void ApresLectureDepartementDlm(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& d = *static_cast<TypeDepartement*>(ARecord);
  d.Code = TXiDepartement::NormaliserCode(d.Code);
}
} // namespace

const TypeDispositionStockee& DispositionDepartement()
{
  static const TypeDispositionStockee d{
    "TNetDepartement",
    &TXiDepartement::InfoClasse,
    RecordDepartementStocke(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"Code", gsString), ChampCopie(u"Libelle", gsString)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionDepartementFenAvant2000()
{
  static const TypeDispositionStockee d{
    "TNetDepartementFenAvant2000",
    &TXiDepartement::InfoClasse,
    RecordDepartementStocke(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Code", 3), ChampChaineCourte(u"Libelle", 30)},
    false,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionDepartementDlmAvantFenmor()
{
  static const TypeDispositionStockee d{
    "TNetDepartementDlmAvantFenmor",
    &TXiDepartement::InfoClasse,
    RecordDepartementStocke(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Numero", 2, u"Code"), ChampChaineCourte(u"Libelle", 30)},
    false,
    &ApresLectureDepartementDlm};
  return d;
}

const TypeInstanciateurStocke& InstanciateurDepartement()
{
  static const TypeInstanciateurStocke i{"TInstanciateurDepartement",
                                         u"DEPARTEMENT",
                                         &TXiDepartement::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {16, 0, 0, 0}}},
                                         {{cProduitDalmire, TypeVersion{12}, &DispositionDepartementDlmAvantFenmor()},
                                          {cProduitNonAssigne, TypeVersion{20}, &DispositionDepartementFenAvant2000()},
                                          {cProduitNonAssigne, TypeVersion(), &DispositionDepartement()}},
                                         nullptr,
                                         nullptr};
  return i;
}
