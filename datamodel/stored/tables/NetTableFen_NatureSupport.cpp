#include "datamodel/stored/tables/NetTableFen_NatureSupport.h"

#include "datamodel/resources/NatureSupport.h"
#include "datamodel/stored/layouts/OrigineSelonLibelle.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordNatureSupportStocke()
{
  return &DecrireRecord(static_cast<const TypeNatureSupport*>(nullptr));
}

void ApresLectureNatureSupportORVO(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& r = *static_cast<TypeNatureSupport*>(ARecord);
  r.OrigineCreation = static_cast<TypeOrigineCreationNatureSupport>(
    OrigineNatureSupportDepuisLibelle(r.Libelle, PaysDistribution()));
}
} // namespace

std::vector<std::pair<String, Int64>> LibellesOrigineNatureSupport(TypePaysDistribution)
{
  return {{u"BMP", OCNS_Pre_BMP}, {u"CH", OCNS_Pre_CH}, {u"PEPS", OCNS_Pre_PEPS}, {u"SNB", OCNS_Pre_SNB}};
}

Int64 OrigineNatureSupportDepuisLibelle(const String& ALibelle, TypePaysDistribution APays)
{
  return OrigineSelonLibelle(LibellesOrigineNatureSupport(APays), ALibelle, Int64{0});
}

const TypeDispositionStockee& DispositionNatureSupport()
{
  static const TypeDispositionStockee d{
    "TNetNatureSupport",
    &TXiNatureSupport::InfoClasse,
    RecordNatureSupportStocke(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"OrigineCreation", gsEnumeration), ChampCopie(u"Libelle", gsString)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionNatureSupportFenAvant2000()
{
  static const TypeDispositionStockee d{"TNetNatureSupportFenAvant2000",
                                        &TXiNatureSupport::InfoClasse,
                                        RecordNatureSupportStocke(),
                                        {ChampCopie(u"Ident", gsCardinal),
                                         ChampCopie(u"OrigineCreation", gsEnumeration),
                                         ChampChaineCourte(u"Libelle", 25)},
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionNatureSupportORVOAvant1600()
{
  static const TypeDispositionStockee d{"TNetNatureSupportORVOAvant1600",
                                        &TXiNatureSupport::InfoClasse,
                                        RecordNatureSupportStocke(),
                                        {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Libelle", 25)},
                                        false,
                                        &ApresLectureNatureSupportORVO};
  return d;
}

const TypeArticlesInitiauxStockes& ArticlesInitiauxNatureSupport()
{
  static const TypeArticlesInitiauxStockes a{
    u"OrigineCreation",
    {u"Libelle"},
    {{OCNS_Pre_CH, u"CH"}, {OCNS_Pre_PEPS, u"PEPS"}, {OCNS_Pre_BMP, u"BMP"}, {OCNS_Pre_SNB, u"SNB"}},
    nullptr};
  return a;
}

const TypeInstanciateurStocke& InstanciateurNatureSupport()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurNatureSupport",
    u"NATURESUPPORT",
    &TXiNatureSupport::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionNatureSupportORVOAvant1600()},
     {cProduitNonAssigne, TypeVersion{20}, &DispositionNatureSupportFenAvant2000()},
     {cProduitNonAssigne, TypeVersion(), &DispositionNatureSupport()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      return Intf<IGestionnaireArticlesInitiaux>(
        Creer<TGestionnaireArticlesInitiauxStockes>(ATable, ArticlesInitiauxNatureSupport()));
    },
    nullptr};
  return i;
}
