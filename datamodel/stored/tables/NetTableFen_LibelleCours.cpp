#include "datamodel/stored/tables/NetTableFen_LibelleCours.h"

#include "datamodel/timetable/LibelleCours.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordLibelleCours()
{
  return &DecrireRecord(static_cast<const TypeLibelleCours*>(nullptr));
}

void ApresLectureLibelleCoursORVO(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& l = *static_cast<TypeLibelleCours*>(ARecord);
  l.OrigineCreation = static_cast<TypeOrigineCreationLibelleCours>(
    OrigineLibelleCoursDepuisLibelle(l.Libelle, PaysDistribution()));
}
} // namespace

std::array<const char16_t*, 3> LibellesPredefinisLibelleCours(TypePaysDistribution APays)
{
  switch (APays)
  {
  case ITALIE:
    return {u"Attività generica", u"Laboratorio", u"Extracurriculare"};
  case ALLEMAGNE:
    return {u"Allgemeinfächer", u"Angeleitete Arbeiten", u"Praktische Arbeiten"};
  case ANGLETERRE:
    return {u"General lesson", u"Tutorial works", u"Practical works"};
  default:
    return {u"Cours général", u"Travaux dirigés", u"Travaux pratiques"};
  }
}

Int64 OrigineLibelleCoursDepuisLibelle(const String& ALibelle, TypePaysDistribution APays)
{
  const auto libelles = LibellesPredefinisLibelleCours(APays);
  for (std::size_t i = 0; i < libelles.size(); ++i)
    if (ComparerChaines(libelles[i], ALibelle, ocIgnorerCasse) == 0)
      return static_cast<Int64>(i) + 1;
  return OCLC_Utilisateur;
}

const TypeDispositionStockee& DispositionLibelleCours()
{
  static const TypeDispositionStockee d{
    "TNetLibelleCours",
    &TXiLibelleCours::InfoClasse,
    RecordLibelleCours(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"OrigineCreation", gsEnumeration), ChampCopie(u"Libelle", gsString)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionLibelleCoursORVOAvantFenmor()
{
  static const TypeDispositionStockee d{"TNetLibelleCoursORVOAvantFenmor",
                                        &TXiLibelleCours::InfoClasse,
                                        RecordLibelleCours(),
                                        {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Libelle", 20)},
                                        false,
                                        &ApresLectureLibelleCoursORVO};
  return d;
}

const TypeArticlesInitiauxStockes& ArticlesInitiauxLibelleCours()
{
  static const TypeArticlesInitiauxStockes a{u"OrigineCreation",
                                             {u"Libelle"},
                                             {{OCLC_Pre_General, String(RS_LibelleCoursGeneral)},
                                              {OCLC_Pre_TD, String(RS_LibelleCoursTD)},
                                              {OCLC_Pre_TP, String(RS_LibelleCoursTP)}},
                                             nullptr};
  return a;
}

const TypeInstanciateurStocke& InstanciateurLibelleCours()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurLibelleCours",
    u"LIBELLECOURS",
    &TXiLibelleCours::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{20}, &DispositionLibelleCoursORVOAvantFenmor()},
     {cProduitNonAssigne, TypeVersion(), &DispositionLibelleCours()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      return Intf<IGestionnaireArticlesInitiaux>(
        Creer<TGestionnaireArticlesInitiauxStockes>(ATable, ArticlesInitiauxLibelleCours()));
    },
    nullptr};
  return i;
}
