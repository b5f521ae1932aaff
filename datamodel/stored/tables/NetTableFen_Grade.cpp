#include "datamodel/stored/tables/NetTableFen_Grade.h"

#include "datamodel/stored/layouts/OrigineSelonLibelle.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordGradeStocke()
{
  return &DecrireRecord(static_cast<const TypeGrade*>(nullptr));
}

void ApresLectureGradeORVO(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& g = *static_cast<TypeGrade*>(ARecord);
  g.OrigineCreation = OrigineGradeDeLibelle(g.Libelle);
}
} // namespace

TypeOrigineCreationGrade OrigineGradeDeLibelle(StringView ALibelle)
{
  const std::pair<const char16_t*, TypeOrigineCreationGrade> libelles[] = {
    {u"PEGC", OCG_Pre_PEGC}, {u"AGREGE", OCG_Pre_AGREGE}, {u"AE", OCG_Pre_AE}};
  return OrigineSelonLibelle(libelles, ALibelle, OCG_Utilisateur);
}

const TypeDispositionStockee& DispositionGrade()
{
  static const TypeDispositionStockee d{
    "TNetGrade",
    &TXiGrade::InfoClasse,
    RecordGradeStocke(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"OrigineCreation", gsEnumeration), ChampCopie(u"Libelle", gsString)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionGradeFenAvant2000()
{
  static const TypeDispositionStockee d{"TNetGradeFenAvant2000",
                                        &TXiGrade::InfoClasse,
                                        RecordGradeStocke(),
                                        {ChampCopie(u"Ident", gsCardinal),
                                         ChampCopie(u"OrigineCreation", gsEnumeration),
                                         ChampChaineCourte(u"Libelle", 25)},
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionGradeORVOAvant1600()
{
  static const TypeDispositionStockee d{"TNetGradeORVOAvant1600",
                                        &TXiGrade::InfoClasse,
                                        RecordGradeStocke(),
                                        {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Libelle", 25)},
                                        false,
                                        &ApresLectureGradeORVO};
  return d;
}

const TypeArticlesInitiauxStockes& ArticlesInitiauxGrade()
{
  static const TypeArticlesInitiauxStockes a{
    u"OrigineCreation",
    {u"Libelle"},
    {{OCG_Pre_PEGC, RS_GradePEGC}, {OCG_Pre_AGREGE, RS_GradeAGREGE}, {OCG_Pre_AE, RS_GradeAE}},
    nullptr};
  return a;
}

const TypeInstanciateurStocke& InstanciateurGrade()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurGrade",
    u"GRADE",
    &TXiGrade::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionGradeORVOAvant1600()},
     {cProduitNonAssigne, TypeVersion{20}, &DispositionGradeFenAvant2000()},
     {cProduitNonAssigne, TypeVersion(), &DispositionGrade()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      return Intf<IGestionnaireArticlesInitiaux>(
        Creer<TGestionnaireArticlesInitiauxStockes>(ATable, ArticlesInitiauxGrade()));
    },
    nullptr};
  return i;
}
