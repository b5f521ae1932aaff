#include "datamodel/stored/tables/NetTableFen_IPR.h"

#include "datamodel/resources/CorpsIPR.h"

namespace {
using enum TypeGenreStocke;

std::vector<TypeChampStocke> ChampsInspecteurPedagogique(Boolean AAvecENT)
{
  std::vector<TypeChampStocke> champs{ChampCopie(u"Ident", gsCardinal),
                                      ChampReference(u"IdentCivilite", u"NumeroCivilite", &TXiCivilite::InfoClasse),
                                      ChampCopie(u"Nom", gsString), ChampCopie(u"Prenom", gsString),
                                      ChampReference(u"IdentAuthentifiant", u"NumeroAuthentifiant",
                                                     &TXiAuthentifiant::InfoClasse, TypeZeroReference::zrRequis)};
  if (AAvecENT)
    champs.push_back(ChampReference(u"IdentAuthentifiantENT", u"NumeroAuthentifiantENT", &TXiAuthentifiant::InfoClasse,
                                    TypeZeroReference::zrRequis));
  champs.push_back(ChampReference(u"IdentAuthentifiantCAS", u"NumeroAuthentifiantCAS", &TXiAuthentifiant::InfoClasse));
  champs.push_back(ChampReference(u"IdentCoordonnees", u"NumeroCoordonnees", &TXiCoordonnees::InfoClasse));
  return champs;
}

// A workspace login of its own: no login nor password is set, so that
// nobody connects through it before one is given.
void ApresLectureInspecteurAvantFenmor(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& inspecteur = *static_cast<TypeInspecteurPedagogique*>(ARecord);
  inspecteur.NumeroAuthentifiantENT = 0;
  auto* authentifiants = ANetTable.BaseXi() ? dynamic_cast<TXiAuthentifiant*>(
                                                ANetTable.BaseXi()->TableDeClasse(&TXiAuthentifiant::InfoClasse))
                                            : nullptr;
  if (!authentifiants)
    return;
  try
  {
    TypeAuthentifiant a = authentifiants->ContenuParDefaut();
    a.GenreAuthentifiant = GAut_ENT;
    a.GenreConnexion = GConnex_Academie;
    inspecteur.NumeroAuthentifiantENT = authentifiants->Creer(a);
  }
  catch (const Exception&)
  {
    // Read without its workspace login.
    inspecteur.NumeroAuthentifiantENT = 0;
  }
}

const TDescriptionRecord* RecordInspecteurStocke()
{
  return &DecrireRecord(static_cast<const TypeInspecteurPedagogique*>(nullptr));
}
} // namespace

const TypeDispositionStockee& DispositionInspecteurPedagogique()
{
  static const TypeDispositionStockee d{"TNetInspecteurPedagogique",
                                        &TXiInspecteurPedagogique::InfoClasse,
                                        RecordInspecteurStocke(),
                                        ChampsInspecteurPedagogique(true),
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionInspecteurPedagogiqueAvantFenmor()
{
  static const TypeDispositionStockee d{"TNetInspecteurPedagogiqueAvantFenmor",
                                        &TXiInspecteurPedagogique::InfoClasse,
                                        RecordInspecteurStocke(),
                                        ChampsInspecteurPedagogique(false),
                                        false,
                                        &ApresLectureInspecteurAvantFenmor};
  return d;
}

const TypeInstanciateurStocke& InstanciateurInspecteurPedagogique()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurInspecteurPedagogique",
    u"INSPECTEURPEDAGOGIQUE",
    &TXiInspecteurPedagogique::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {16, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitNonAssigne, TypeVersion{20}, &DispositionInspecteurPedagogiqueAvantFenmor()},
     {cProduitNonAssigne, TypeVersion(), &DispositionInspecteurPedagogique()}},
    nullptr,
    nullptr};
  return i;
}
