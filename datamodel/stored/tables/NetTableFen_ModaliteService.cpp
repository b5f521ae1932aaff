#include "datamodel/stored/tables/NetTableFen_ModaliteService.h"

#include "datamodel/resources/ArticlesInitiauxProfesseurs.h"
#include "datamodel/resources/ModaliteService.h"
#include "datamodel/stored/layouts/OrigineSelonLibelle.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordModaliteServiceStocke()
{
  return &DecrireRecord(static_cast<const TypeModaliteService*>(nullptr));
}

void ApresLectureModaliteServiceORVO(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& r = *static_cast<TypeModaliteService*>(ARecord);
  r.OrigineCreation = static_cast<TypeOrigineCreationModaliteService>(
    OrigineModaliteServiceDepuisLibelle(r.Libelle, PaysDistribution()));
}
} // namespace

std::vector<std::pair<String, Int64>> LibellesOrigineModaliteService(TypePaysDistribution APays)
{
  // The Italian distribution wrote full time in its own words.
  return {{u"MI-TMPS", OCMS_Pre_MiTemps},
          {u"TMPS PART", OCMS_Pre_TempsPartage},
          {APays == ITALIE ? u"TEMPO PIENO" : u"TMPS PLEIN", OCMS_Pre_TempsPlein}};
}

Int64 OrigineModaliteServiceDepuisLibelle(const String& ALibelle, TypePaysDistribution APays)
{
  return OrigineSelonLibelle(LibellesOrigineModaliteService(APays), ALibelle, Int64{0});
}

const TypeDispositionStockee& DispositionModaliteService()
{
  static const TypeDispositionStockee d{
    "TNetModaliteService",
    &TXiModaliteService::InfoClasse,
    RecordModaliteServiceStocke(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"OrigineCreation", gsEnumeration), ChampCopie(u"Libelle", gsString)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionModaliteServiceFenAvant2000()
{
  static const TypeDispositionStockee d{"TNetModaliteServiceFenAvant2000",
                                        &TXiModaliteService::InfoClasse,
                                        RecordModaliteServiceStocke(),
                                        {ChampCopie(u"Ident", gsCardinal),
                                         ChampCopie(u"OrigineCreation", gsEnumeration),
                                         ChampChaineCourte(u"Libelle", 25)},
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionModaliteServiceORVOAvant1600()
{
  static const TypeDispositionStockee d{"TNetModaliteServiceORVOAvant1600",
                                        &TXiModaliteService::InfoClasse,
                                        RecordModaliteServiceStocke(),
                                        {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Libelle", 25)},
                                        false,
                                        &ApresLectureModaliteServiceORVO};
  return d;
}

const TypeArticlesInitiauxStockes& ArticlesInitiauxModaliteService()
{
  static const TypeArticlesInitiauxStockes a{u"OrigineCreation",
                                             {u"Libelle"},
                                             {{OCMS_Pre_MiTemps, String(RS_ModaliteServiceMiTemps)},
                                              {OCMS_Pre_TempsPlein, String(RS_ModaliteServiceTempsPlein)},
                                              {OCMS_Pre_TempsPartage, String(RS_ModaliteServiceTempsPartage)}},
                                             nullptr};
  return a;
}

const TypeInstanciateurStocke& InstanciateurModaliteService()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurModaliteService",
    u"MODALITESERVICE",
    &TXiModaliteService::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionModaliteServiceORVOAvant1600()},
     {cProduitNonAssigne, TypeVersion{20}, &DispositionModaliteServiceFenAvant2000()},
     {cProduitNonAssigne, TypeVersion(), &DispositionModaliteService()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      return Intf<IGestionnaireArticlesInitiaux>(
        Creer<TGestionnaireArticlesInitiauxStockes>(ATable, ArticlesInitiauxModaliteService()));
    },
    nullptr};
  return i;
}
