#include "datamodel/stored/tables/NetTableFen_Alternance.h"

#include "datamodel/stored/tables/ParametresBaseStockes.h"
#include "datamodel/timetable/ArticlesInitiauxTables.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"

#include <array>

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordAlternance()
{
  return &DecrireRecord(static_cast<const TypeAlternance*>(nullptr));
}

std::vector<TypeChampStocke> ChampsAlternance(Boolean ACodeCourt)
{
  return {ChampCopie(u"Ident", gsCardinal),
          ChampCopie(u"OrigineCreation", gsEnumeration),
          ACodeCourt ? ChampChaineCourte(u"Code", 3) : ChampCopie(u"Code", gsString),
          ChampCopie(u"Numerateur", gsCardinal),
          ChampOctets(u"ChoixFrequence", 1),
          ChampOctets(u"DomaineAlternance", 8)};
}

// The codes of the origins OCA_Pre_H to OCA_PreSiSem_S2, by country.
const std::array<const char16_t*, 12>& CodesAlternancePays(TypePaysDistribution APays)
{
  static const std::array<const char16_t*, 12> italie{u"S",  u"Q",   u"Q1",  u"Q2",  u"T1",  u"T2",
                                                      u"T3", u"T12", u"T13", u"T23", u"QD1", u"QD2"};
  static const std::array<const char16_t*, 12> paysBas{u"H",  u"Q",   u"A",   u"B",   u"T1", u"T2",
                                                       u"T3", u"T12", u"T13", u"T23", u"S1", u"S2"};
  static const std::array<const char16_t*, 12> angleterre{u"H",  u"Q",   u"Q1",  u"Q2",  u"T1", u"T2",
                                                          u"T3", u"T12", u"T13", u"T23", u"W1", u"W2"};
  static const std::array<const char16_t*, 12> autres{u"H",  u"Q",   u"Q1",  u"Q2",  u"T1", u"T2",
                                                      u"T3", u"T12", u"T13", u"T23", u"S1", u"S2"};
  switch (APays)
  {
  case ITALIE:
    return italie;
  case PAYSBAS:
    return paysBas;
  case ANGLETERRE:
    return angleterre;
  default:
    return autres;
  }
}

void ApresLectureAlternanceORVO(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& a = *static_cast<TypeAlternance*>(ARecord);
  a.OrigineCreation = OrigineAlternanceDeCode(a.Code, a.Numerateur, PaysDistribution());
}
} // namespace

TypeOrigineCreationAlternance OrigineAlternanceDeCode(const String& ACode, Cardinal ANumerateur,
                                                      TypePaysDistribution APays)
{
  if (ACode.empty())
    return OCA_Vide;
  const auto& codes = CodesAlternancePays(APays);
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (ComparerChaines(ACode, codes[i], ocIgnorerCasse) == 0)
      return static_cast<TypeOrigineCreationAlternance>(OCA_Pre_H + i);
  for (Cardinal semaine = 1; semaine <= NombreSemainesAnnee; ++semaine)
  {
    const String numero = IntToStr(static_cast<Integer>(semaine));
    if ((ANumerateur == 0 && ACode == u"F" + numero) || (ANumerateur == 1 && ACode == numero))
      return OCA_Expl_Hebdo;
  }
  return OCA_Utilisateur;
}

void TGestionnaireArticlesInitiauxAlternanceStockee::CreerArticlesSysteme(Boolean ADrapeau)
{
  // The year is read by then: the numerators follow its weeks.
  const auto* annee = ParametresBaseDe<TParametresAnnee>(FBase);
  const Cardinal semaines = annee ? annee->NombreSemaines() : NombreSemainesAnnee;
  Intf<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxAlternance>(FTable, semaines));
  gestionnaire->CreerArticlesSysteme(ADrapeau);
}

const TypeDispositionStockee& DispositionAlternance()
{
  static const TypeDispositionStockee d{
    "TNetAlternance", &TXiAlternance::InfoClasse, RecordAlternance(), ChampsAlternance(false), true, nullptr};
  return d;
}

const TypeDispositionStockee& DispositionAlternanceFenAvant2000()
{
  static const TypeDispositionStockee d{"TNetAlternanceFenAvant2000",
                                        &TXiAlternance::InfoClasse,
                                        RecordAlternance(),
                                        ChampsAlternance(true),
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionAlternanceORVOAvant1600()
{
  static const TypeDispositionStockee d{"TNetAlternanceORVOAvant1600",
                                        &TXiAlternance::InfoClasse,
                                        RecordAlternance(),
                                        {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Code", 3),
                                         ChampCopie(u"Numerateur", gsCardinal), ChampOctets(u"ChoixFrequence", 1),
                                         ChampOctets(u"DomaineAlternance", 8)},
                                        false,
                                        &ApresLectureAlternanceORVO};
  return d;
}

const TypeInstanciateurStocke& InstanciateurAlternance()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurAlternance",
    u"ALTERNANCE",
    &TXiAlternance::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionAlternanceORVOAvant1600()},
     {cProduitNonAssigne, TypeVersion{20}, &DispositionAlternanceFenAvant2000()},
     {cProduitNonAssigne, TypeVersion(), &DispositionAlternance()}},
    [](TBaseXi* ABase, TXiClientServeur_* ATable) -> Intf<IGestionnaireArticlesInitiaux> {
      auto* alternances = dynamic_cast<TXiAlternance*>(ATable);
      if (!alternances)
        return nullptr;
      return Intf<IGestionnaireArticlesInitiaux>(
        Creer<TGestionnaireArticlesInitiauxAlternanceStockee>(ABase, alternances));
    },
    nullptr};
  return i;
}
