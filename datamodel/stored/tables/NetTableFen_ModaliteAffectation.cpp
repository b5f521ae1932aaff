#include "datamodel/stored/tables/NetTableFen_ModaliteAffectation.h"

#include "datamodel/resources/ArticlesInitiauxProfesseurs.h"
#include "datamodel/resources/ModaliteAffectation.h"
#include "datamodel/stored/layouts/OrigineSelonLibelle.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordModaliteAffectationStocke()
{
  return &DecrireRecord(static_cast<const TypeModaliteAffectation*>(nullptr));
}

void ApresLectureModaliteAffectationORVO(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& r = *static_cast<TypeModaliteAffectation*>(ARecord);
  r.OrigineCreation = static_cast<TypeOrigineCreationModaliteAffectation>(
    OrigineModaliteAffectationDepuisLibelle(r.Libelle, PaysDistribution()));
}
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
  static const TypeDispositionStockee d{
    "TNetModaliteAffectation",
    &TXiModaliteAffectation::InfoClasse,
    RecordModaliteAffectationStocke(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"OrigineCreation", gsEnumeration), ChampCopie(u"Libelle", gsString)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionModaliteAffectationFenAvant2000()
{
  static const TypeDispositionStockee d{"TNetModaliteAffectationFenAvant2000",
                                        &TXiModaliteAffectation::InfoClasse,
                                        RecordModaliteAffectationStocke(),
                                        {ChampCopie(u"Ident", gsCardinal),
                                         ChampCopie(u"OrigineCreation", gsEnumeration),
                                         ChampChaineCourte(u"Libelle", 25)},
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionModaliteAffectationORVOAvant1600()
{
  static const TypeDispositionStockee d{"TNetModaliteAffectationORVOAvant1600",
                                        &TXiModaliteAffectation::InfoClasse,
                                        RecordModaliteAffectationStocke(),
                                        {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Libelle", 25)},
                                        false,
                                        &ApresLectureModaliteAffectationORVO};
  return d;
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
  static const TypeInstanciateurStocke i{
    "TInstanciateurModaliteAffectation",
    u"MODALITEAFFECTATION",
    &TXiModaliteAffectation::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionModaliteAffectationORVOAvant1600()},
     {cProduitNonAssigne, TypeVersion{20}, &DispositionModaliteAffectationFenAvant2000()},
     {cProduitNonAssigne, TypeVersion(), &DispositionModaliteAffectation()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      return Intf<IGestionnaireArticlesInitiaux>(
        Creer<TGestionnaireArticlesInitiauxStockes>(ATable, ArticlesInitiauxModaliteAffectation()));
    },
    nullptr};
  return i;
}
