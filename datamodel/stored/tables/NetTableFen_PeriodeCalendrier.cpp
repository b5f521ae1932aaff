#include "datamodel/stored/tables/NetTableFen_PeriodeCalendrier.h"

#include "foundation/runtime/TexteLocal.h"

namespace {
using enum TypeGenreStocke;

// The label of the whole year, as bases store it.
constexpr StringView cLibelleAnneeCompleteStocke = u"  Année Complète";

const TDescriptionRecord* RecordPeriodeCalendrierStockee()
{
  return &DecrireRecord(static_cast<const TypePeriodeCalendrier*>(nullptr));
}

std::vector<TypeChampStocke> ChampsPeriodeAvant2000(Boolean AAvecOrigine)
{
  std::vector<TypeChampStocke> champs{ChampCopie(u"Ident", gsCardinal)};
  if (AAvecOrigine)
    champs.push_back(ChampCopie(u"OrigineCreation", gsEnumeration));
  for (TypeChampStocke c : {ChampChaineCourte(u"Libelle", 25), ChampOctets(u"DomainePeriode", 8),
                            ChampChaineCourte(u"Abreviation", 2), ChampChaineCourte(u"LibelleRacine", 25),
                            ChampCopie(u"Couleur", gsInteger), ChampCopie(u"EstCloturee", gsBoolean)})
    champs.push_back(std::move(c));
  return champs;
}

void ApresLecturePeriodeORVO(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& p = *static_cast<TypePeriodeCalendrier*>(ARecord);
  p.OrigineCreation = OrigineDeLibelleRacine(p.LibelleRacine);
}

Boolean EstNumeroSemaineTexte(const String& ATexte)
{
  if (ATexte.empty() || ATexte.size() > 2 || ATexte[0] == u'0')
    return false;
  Integer n = 0;
  for (Char c : ATexte)
  {
    if (c < u'0' || c > u'9')
      return false;
    n = n * 10 + (c - u'0');
  }
  return n >= 1 && n <= 52;
}
} // namespace

TypeOrigineCreationPeriodeCalendrier OrigineDeLibelleRacine(const String& ALibelleRacine, TypePaysDistribution APays)
{
  std::vector<StringView> trimestres{u"Trimestre 1", u"Trimestre 2", u"Trimestre 3"};
  std::vector<StringView> semestres{u"Semestre 1", u"Semestre 2"};
  switch (APays)
  {
  case ITALIE:
    semestres = {u"Quadrimestre 1", u"Quadrimestre 2"};
    break;
  case PAYSBAS:
    trimestres = {u"Trimester 1", u"Trimester 2", u"Trimester 3"};
    break;
  case ANGLETERRE:
    trimestres = {u"Term 1", u"Term 2", u"Term 3"};
    semestres = {u"Semester 1", u"Semester 2"};
    break;
  default:
    break;
  }
  auto egal = [&ALibelleRacine](StringView AMot) { return ComparerChaines(ALibelleRacine, AMot, ocIgnorerCasse) == 0; };
  if (egal(cLibelleAnneeCompleteStocke))
    return OCPC_Pre_AnneeComplete;
  for (StringView mot : trimestres)
    if (egal(mot))
      return OCPC_Expl_Trimestriel;
  for (StringView mot : semestres)
    if (egal(mot))
      return OCPC_Expl_Semestriel;
  if (egal(u"F") || EstNumeroSemaineTexte(ALibelleRacine))
    return OCPC_Expl_Hebdo;
  return OCPC_Utilisateur;
}

const TypeDispositionStockee& DispositionPeriodeCalendrier()
{
  static const TypeDispositionStockee d{
    "TNetPeriodeCalendrier",
    &TXiPeriodeCalendrier::InfoClasse,
    RecordPeriodeCalendrierStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"OrigineCreation", gsEnumeration), ChampCopie(u"Libelle", gsString),
     ChampOctets(u"DomainePeriode", 8), ChampCopie(u"Abreviation", gsString), ChampCopie(u"LibelleRacine", gsString),
     ChampCopie(u"Couleur", gsInteger), ChampCopie(u"EstCloturee", gsBoolean)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionPeriodeCalendrierFenAvant2000()
{
  static const TypeDispositionStockee d{"TNetPeriodeCalendrierFenAvant2000",
                                        &TXiPeriodeCalendrier::InfoClasse,
                                        RecordPeriodeCalendrierStockee(),
                                        ChampsPeriodeAvant2000(true),
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionPeriodeCalendrierORVOAvant1600()
{
  static const TypeDispositionStockee d{"TNetPeriodeCalendrierORVOAvant1600",
                                        &TXiPeriodeCalendrier::InfoClasse,
                                        RecordPeriodeCalendrierStockee(),
                                        ChampsPeriodeAvant2000(false),
                                        false,
                                        &ApresLecturePeriodeORVO};
  return d;
}

const TypeArticleInitialParFonctions& ArticleInitialPeriodeCalendrier()
{
  static const TypeArticleInitialParFonctions a{
    [](TXiClientServeur_* ATable) -> Cardinal {
      auto* periodes = dynamic_cast<TXiPeriodeCalendrier*>(ATable);
      return periodes ? periodes->PeriodeDOrigine(OCPC_Pre_AnneeComplete) : 0;
    },
    [](TXiClientServeur_* ATable, Cardinal ATrouve) -> Cardinal {
      auto* periodes = dynamic_cast<TXiPeriodeCalendrier*>(ATable);
      if (ATrouve != 0 || !periodes)
        return ATrouve;
      TypePeriodeCalendrier p = periodes->ContenuParDefaut();
      p.OrigineCreation = OCPC_Pre_AnneeComplete;
      p.Libelle = String(cLibelleAnneeCompleteStocke);
      p.Abreviation = u"AC";
      p.LibelleRacine = u"AC";
      p.DomainePeriode = TypeDomaine::DepuisValeur(TypeDomaine::MasqueSemaines);
      return periodes->Creer(p);
    },
    [](TXiClientServeur_* ATable, Cardinal ANumero) {
      if (auto* periodes = dynamic_cast<TXiPeriodeCalendrier*>(ATable))
        periodes->NoterPeriodeAnneeComplete(ANumero);
    }};
  return a;
}

const TypeInstanciateurStocke& InstanciateurPeriodeCalendrier()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurPeriodeCalendrier",
    u"PERIODECALENDRIER",
    &TXiPeriodeCalendrier::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {9, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionPeriodeCalendrierORVOAvant1600()},
     {cProduitNonAssigne, TypeVersion{20}, &DispositionPeriodeCalendrierFenAvant2000()},
     {cProduitNonAssigne, TypeVersion(), &DispositionPeriodeCalendrier()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      return Intf<IGestionnaireArticlesInitiaux>(
        Creer<TGestionnaireArticleInitialParFonctions>(ATable, ArticleInitialPeriodeCalendrier()));
    },
    nullptr};
  return i;
}
