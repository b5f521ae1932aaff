#include "datamodel/stored/tables/NetTableFen_ModaliteService.h"

#include "datamodel/resources/ArticlesInitiauxProfesseurs.h"
#include "datamodel/resources/ModaliteService.h"
#include "datamodel/stored/layouts/OrigineSelonLibelle.h"
#include "datamodel/stored/tables/NomenclatureStockee.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
struct TNomenclatureModaliteService
{
  using Table = TXiModaliteService;
  using Record = TypeModaliteService;
  static constexpr const char* NomCourante = "TNetModaliteService";
  static constexpr const char* NomFenAvant2000 = "TNetModaliteServiceFenAvant2000";
  static constexpr const char* NomORVOAvant1600 = "TNetModaliteServiceORVOAvant1600";
  static constexpr const char* NomInstanciateur = "TInstanciateurModaliteService";
  static constexpr const char16_t* Tag = u"MODALITESERVICE";
  static Int64 OrigineDepuisLibelle(const String& ALibelle, TypePaysDistribution APays)
  {
    return OrigineModaliteServiceDepuisLibelle(ALibelle, APays);
  }
  static const TypeArticlesInitiauxStockes& ArticlesInitiaux() { return ArticlesInitiauxModaliteService(); }
};
using TModaliteServiceStocke = TNomenclatureStockee<TNomenclatureModaliteService>;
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
  return TModaliteServiceStocke::Courante();
}

const TypeDispositionStockee& DispositionModaliteServiceFenAvant2000()
{
  return TModaliteServiceStocke::FenAvant2000();
}

const TypeDispositionStockee& DispositionModaliteServiceORVOAvant1600()
{
  return TModaliteServiceStocke::ORVOAvant1600();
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
  return TModaliteServiceStocke::Instanciateur();
}
