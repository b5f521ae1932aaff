// The stored forms of the reasons of resources' absences: the current
// layout, the timetabling product's layout before the shared platform, the
// grades product's two older layouts (teachers' status only, the default
// reasons recognised by their label), and the fifteen default reasons every
// base receives.
#pragma once

#include "datamodel/scheduling/MotifAbsenceRessource.h"
#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/layouts/TableStockee.h"
#include "foundation/runtime/ChaineRessource.h"

#include <utility>
#include <vector>

XI_DECLARER_RS(RS_MotifAbsenceParDefautMaladie, u"Maladie");
XI_DECLARER_RS(RS_MotifAbsenceParDefautGardeEnfant, u"Garde d'enfant");
XI_DECLARER_RS(RS_MotifAbsenceParDefautEvenementFamilial, u"Evènement familial");
XI_DECLARER_RS(RS_MotifAbsenceParDefautConvenancePersonnel, u"Convenance personnelle");
XI_DECLARER_RS(RS_MotifAbsenceParDefautExamens, u"Examens");
XI_DECLARER_RS(RS_MotifAbsenceParDefautAutres, u"Autres");
XI_DECLARER_RS(RS_MotifAbsenceParDefautFormationEtConcours, u"Formations et concours");
XI_DECLARER_RS(RS_MotifAbsenceParDefautSyndicat, u"Syndicat");
XI_DECLARER_RS(RS_MotifAbsenceParDefautFunctionsElectives, u"Fonctions électives");
XI_DECLARER_RS(RS_MotifAbsenceParDefautReunionsInternes, u"Réunions internes");
XI_DECLARER_RS(RS_MotifAbsenceParDefautSortiePedagogique, u"Sortie pédagogique");
XI_DECLARER_RS(RS_MotifAbsenceParDefautActiviteSportive, u"Activité sportive");
XI_DECLARER_RS(RS_MotifAbsenceParDefautActiviteCulturelle, u"Activité culturelle");
XI_DECLARER_RS(RS_MotifAbsenceParDefautMetierama, u"Métiérama");
XI_DECLARER_RS(RS_MotifAbsenceParDefautStage, u"Stage");

// The fifteen default reasons, by origin.
class TMotifsAbsenceParDefaut
{
public:
  // The translated label of origin 1 to 15; empty for 0 and any other value.
  static String GetLibelle(Integer AFlag);
  // The table's default record with the origin, colour, statuses and label
  // of that default reason.
  static TypeMotifAbsenceRessource GetArticlePreExistant(TXiMotifAbsenceRessource* ATable, Integer AFlag);
  // The default reason whose label equals ALibelle, spaces and control
  // characters around either ignored, case and accents too; 0 when none.
  static Integer Reconnaitre(const String& ALibelle);
};

// TNetMotifAbsenceRessource.
const TypeDispositionStockee& DispositionMotifAbsenceRessource();
// TNetMotifAbsenceRessourceORVOAvantFenmor.
const TypeDispositionStockee& DispositionMotifAbsenceRessourceORVOAvantFenmor();
// TNetMotifAbsenceRessourceDlmAvantFENMOR.
const TypeDispositionStockee& DispositionMotifAbsenceRessourceDlmAvantFENMOR();
// TNetMotifAbsenceProfesseurDlmAvant12_0_0.
const TypeDispositionStockee& DispositionMotifAbsenceProfesseurDlmAvant12_0_0();

// TInstanciateurMotifAbsenceRessource: section "MOTIFABSENCERESSOURCE", from
// 20.0.0.0 in platform bases.
const TypeInstanciateurStocke& InstanciateurMotifAbsenceRessource();

// For each default reason: found by origin, else by label (which keeps its
// own origin), else created unless looking up only; noted as the table's
// standard reason of that origin (0 when none).
class TGestionnaireMotifsAbsenceParDefaut : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireMotifsAbsenceParDefaut, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireMotifsAbsenceParDefaut(TXiMotifAbsenceRessource* ATable) : FTable(ATable) {}

  void CreerArticlesSysteme(Boolean ARechercheSeule) override;

  // The reasons that could not be created, one text each.
  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  TXiMotifAbsenceRessource* FTable;
  std::vector<String> FErreurs;
};
