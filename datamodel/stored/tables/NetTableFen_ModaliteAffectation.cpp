#include "datamodel/stored/tables/NetTableFen_ModaliteAffectation.h"

#include "datamodel/resources/ArticlesInitiauxProfesseurs.h"
#include "datamodel/resources/ModaliteAffectation.h"
#include "datamodel/stored/layouts/OrigineSelonLibelle.h"
#include "datamodel/stored/tables/NomenclatureStockee.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
struct TNomenclatureModaliteAffectation
{
  using Table = TXiModaliteAffectation;
  using Record = TypeModaliteAffectation;
  static constexpr const char* NomCourante = "TNetModaliteAffectation";
  static constexpr const char* NomFenAvant2000 = "TNetModaliteAffectationFenAvant2000";
  static constexpr const char* NomORVOAvant1600 = "TNetModaliteAffectationORVOAvant1600";
  static constexpr const char* NomInstanciateur = "TInstanciateurModaliteAffectation";
  static constexpr const char16_t* Tag = u"MODALITEAFFECTATION";
  static Int64 OrigineDepuisLibelle(const String& ALibelle, TypePaysDistribution APays)
  {
    return OrigineModaliteAffectationDepuisLibelle(ALibelle, APays);
  }
  static const TypeArticlesInitiauxStockes& ArticlesInitiaux() { return ArticlesInitiauxModaliteAffectation(); }
};
using TModaliteAffectationStocke = TNomenclatureStockee<TNomenclatureModaliteAffectation>;
} // namespace

std::vector<std::pair<String, Int64>> LibellesOrigineModaliteAffectation(TypePaysDistribution APays)
{
  // The Italian distribution wrote the permanent post in its own words.
  return {{APays == ITALIE ? u"POST. DEF." : u"POSTE DEF", OCMA_Pre_PosteDefinitif},
          {u"REMPLACEME", OCMA_Pre_Remplacement}};
}

Int64 OrigineModaliteAffectationDepuisLibelle(const String& ALibelle, TypePaysDistribution APays)
{
  return OrigineSelonLibelle(LibellesOrigineModaliteAffectation(APays), ALibelle, Int64{0});
}

const TypeDispositionStockee& DispositionModaliteAffectation()
{
  return TModaliteAffectationStocke::Courante();
}

const TypeDispositionStockee& DispositionModaliteAffectationFenAvant2000()
{
  return TModaliteAffectationStocke::FenAvant2000();
}

const TypeDispositionStockee& DispositionModaliteAffectationORVOAvant1600()
{
  return TModaliteAffectationStocke::ORVOAvant1600();
}

const TypeArticlesInitiauxStockes& ArticlesInitiauxModaliteAffectation()
{
  static const TypeArticlesInitiauxStockes a{u"OrigineCreation",
                                             {u"Libelle"},
                                             {{OCMA_Pre_PosteDefinitif, String(RS_ModaliteAffectationPosteDefinitif)},
                                              {OCMA_Pre_Remplacement, String(RS_ModaliteAffectationRemplacement)}},
                                             nullptr};
  return a;
}

const TypeInstanciateurStocke& InstanciateurModaliteAffectation()
{
  return TModaliteAffectationStocke::Instanciateur();
}
