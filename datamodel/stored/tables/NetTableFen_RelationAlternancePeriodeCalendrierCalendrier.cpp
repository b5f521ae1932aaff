#include "datamodel/stored/tables/NetTableFen_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "datamodel/stored/tables/FabriqueGestionnaireTable.h"
#include "datamodel/timetable/RelationAlternancePeriodeCalendrierCalendrier.h"

namespace {
using enum TypeGenreStocke;
using TypeRAPCCStocke = TypeRelationAlternancePeriodeCalendrierCalendrier;
using TXiRAPCCStocke = TXiRelationAlternancePeriodeCalendrierCalendrier;

const TDescriptionRecord* RecordRAPCCStocke()
{
  return &DecrireRecord(static_cast<const TypeRAPCCStocke*>(nullptr));
}

template <class X>
X* TableRAPCCStocke(TNetTableStockee& ANetTable)
{
  return ANetTable.BaseXi() ? dynamic_cast<X*>(ANetTable.BaseXi()->TableDeClasse(&X::InfoClasse)) : nullptr;
}

// The origin of a relation of a base that did not store it, from the
// alternance, the period and the calendar it names.
TypeOrigineCreationRAPCC OrigineRAPCCStockee(TNetTableStockee& ANetTable, const TypeRAPCCStocke& ARelation)
{
  auto* alternances = TableRAPCCStocke<TXiAlternance>(ANetTable);
  auto* periodes = TableRAPCCStocke<TXiPeriodeCalendrier>(ANetTable);
  auto* calendriers = TableRAPCCStocke<TXiCalendrier>(ANetTable);
  const TypeAlternance* alternance = alternances ? alternances->Contenu(ARelation.NumeroAlternance) : nullptr;
  const TypePeriodeCalendrier* periode = periodes ? periodes->Contenu(ARelation.NumeroPeriodeCalendrier) : nullptr;
  if (!alternance || !periode)
    return OCRAPCC_Utilisateur;
  const Boolean alternanceVide = alternance->OrigineCreation == OCA_Vide;
  const Boolean anneeComplete = periode->OrigineCreation == OCPC_Pre_AnneeComplete;
  if (alternanceVide && anneeComplete)
    return ARelation.NumeroCalendrier == 0 ? OCRAPCC_Vide : OCRAPCC_Pre_AltVidePeAnnuelle;
  const TypeCalendrier* calendrier = calendriers && ARelation.NumeroCalendrier != 0
                                       ? calendriers->Contenu(ARelation.NumeroCalendrier)
                                       : nullptr;
  if (alternanceVide && calendrier)
  {
    const auto modele = calendrier->ModeleCalendrier;
    if (modele == TypeModeleCalendrier::Trimestriel && periode->OrigineCreation == OCPC_Expl_Trimestriel)
      return OCRAPCC_Expl_Trimestrielles;
    if (modele == TypeModeleCalendrier::Semestriel && periode->OrigineCreation == OCPC_Expl_Semestriel)
      return OCRAPCC_Expl_Semestrielles;
    if (modele == TypeModeleCalendrier::Hebdomadaire && periode->OrigineCreation == OCPC_Expl_Hebdo)
      return OCRAPCC_Expl_Hebdo;
    return OCRAPCC_Pre_AltVidePeriode;
  }
  const auto a = alternance->OrigineCreation;
  if ((a == OCA_Pre_H || a == OCA_Pre_Q || a == OCA_Pre_Q1 || a == OCA_Pre_Q2) && anneeComplete)
    return OCRAPCC_Expl_AltAnnuellesPeAnnuelle;
  return OCRAPCC_Utilisateur;
}

void ApresLectureRAPCCORVO(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& r = *static_cast<TypeRAPCCStocke*>(ARecord);
  r.OrigineCreation = OrigineRAPCCStockee(ANetTable, r);
}

std::vector<TypeChampStocke> ChampsRAPCCStocke(Boolean AAvecOrigine)
{
  std::vector<TypeChampStocke> champs{ChampCopie(u"Ident", gsCardinal)};
  if (AAvecOrigine)
    champs.push_back(ChampCopie(u"OrigineCreation", gsEnumeration));
  champs.push_back(
    ChampReference(u"IdentAlternance", u"NumeroAlternance", &TXiAlternance::InfoClasse, TypeZeroReference::zrRequis));
  champs.push_back(ChampReference(u"IdentPeriode", u"NumeroPeriodeCalendrier", &TXiPeriodeCalendrier::InfoClasse,
                                  TypeZeroReference::zrRequis));
  champs.push_back(ChampReference(u"IdentCalendrier", u"NumeroCalendrier", &TXiCalendrier::InfoClasse));
  return champs;
}
} // namespace

const TypeDispositionStockee& DispositionRelationAlternancePeriodeCalendrierCalendrier()
{
  static const TypeDispositionStockee d{"TNetRelationAlternancePeriodeCalendrierCalendrier",
                                        &TXiRAPCCStocke::InfoClasse,
                                        RecordRAPCCStocke(),
                                        ChampsRAPCCStocke(true),
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionRelationAlternancePeriodeCalendrierORVOAvant1600()
{
  static const TypeDispositionStockee d{"TNetRelationAlternancePeriodeCalendrierORVOAvant1600",
                                        &TXiRAPCCStocke::InfoClasse,
                                        RecordRAPCCStocke(),
                                        ChampsRAPCCStocke(false),
                                        false,
                                        &ApresLectureRAPCCORVO};
  return d;
}

void TGestionnaireArticlesInitiauxRAPCCStocke::CreerArticlesSysteme(Boolean ARechercheSeule)
{
  try
  {
    inherited::CreerArticlesSysteme(ARechercheSeule);
  }
  catch (const Exception& e)
  {
    FErreurs.push_back(e.Message());
    FTable->NoterRelationVide(0);
  }
}

void TGestionnaireArticlesInitiauxRAPCCStocke::CreerArticlesStandard(Boolean ARechercheSeule)
{
  try
  {
    inherited::CreerArticlesStandard(ARechercheSeule);
  }
  catch (const Exception& e)
  {
    // Undone as a whole: the next load tries again.
    FErreurs.push_back(e.Message());
  }
}

const TypeInstanciateurStocke& InstanciateurRelationAlternancePeriodeCalendrierCalendrier()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurRelationAlternancePeriodeCalendrierCalendrier",
    u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER",
    &TXiRAPCCStocke::InfoClasse,
    {},
    {{cProduitORVO, TypeVersion{16}, &DispositionRelationAlternancePeriodeCalendrierORVOAvant1600()},
     {cProduitNonAssigne, TypeVersion(), &DispositionRelationAlternancePeriodeCalendrierCalendrier()}},
    FabriqueGestionnaireTable<TXiRAPCCStocke, TGestionnaireArticlesInitiauxRAPCCStocke>(),
    nullptr};
  return i;
}
