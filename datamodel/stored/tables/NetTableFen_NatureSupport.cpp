#include "datamodel/stored/tables/NetTableFen_NatureSupport.h"

#include "datamodel/resources/NatureSupport.h"
#include "datamodel/stored/layouts/OrigineSelonLibelle.h"
#include "datamodel/stored/tables/NomenclatureStockee.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
struct TNomenclatureNatureSupport
{
  using Table = TXiNatureSupport;
  using Record = TypeNatureSupport;
  static constexpr const char* NomCourante = "TNetNatureSupport";
  static constexpr const char* NomFenAvant2000 = "TNetNatureSupportFenAvant2000";
  static constexpr const char* NomORVOAvant1600 = "TNetNatureSupportORVOAvant1600";
  static constexpr const char* NomInstanciateur = "TInstanciateurNatureSupport";
  static constexpr const char16_t* Tag = u"NATURESUPPORT";
  static Int64 OrigineDepuisLibelle(const String& ALibelle, TypePaysDistribution APays)
  {
    return OrigineNatureSupportDepuisLibelle(ALibelle, APays);
  }
  static const TypeArticlesInitiauxStockes& ArticlesInitiaux() { return ArticlesInitiauxNatureSupport(); }
};
using TNatureSupportStocke = TNomenclatureStockee<TNomenclatureNatureSupport>;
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
  return TNatureSupportStocke::Courante();
}

const TypeDispositionStockee& DispositionNatureSupportFenAvant2000()
{
  return TNatureSupportStocke::FenAvant2000();
}

const TypeDispositionStockee& DispositionNatureSupportORVOAvant1600()
{
  return TNatureSupportStocke::ORVOAvant1600();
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
  return TNatureSupportStocke::Instanciateur();
}
