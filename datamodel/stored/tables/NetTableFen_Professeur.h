// The stored forms of the teachers: the current layout, the layouts before
// 22 and 21, the platform's before 20 (the town of birth then stored by
// name), the timetabling product's before 16 (constraints, contact details
// and logins then held by the teacher), and the two reserved teachers. The
// grades product's layout before 12 is not read yet: a base that needs it
// is refused before any section is read.
#pragma once

#include "datamodel/resources/Professeur.h"
#include "datamodel/stored/layouts/TableStockee.h"
#include "foundation/runtime/ChaineRessource.h"

#include <utility>

XI_DECLARER_RS(RS_ConversionProfesseurORVOIncomplete_S, u"Conversion du professeur incomplète : %s");

// The converter that turns an older teacher's inspector name into an
// inspector, registered once per base.
inline constexpr StringView cNomConvertisseurInspecteurORVOAvantFenmor = u"InspecteurORVOAvantFenmor";

// TNetProfesseur.
const TypeDispositionStockee& DispositionProfesseur();
// TNetProfesseurAvant22: no preferred room nor photo; the school-life
// establishment between the diploma and the comment.
const TypeDispositionStockee& DispositionProfesseurAvant22();
// TNetProfesseurAvant21: as before 22, the town of birth by name and no
// online-service account.
const TypeDispositionStockee& DispositionProfesseurAvant21();
// TNetProfesseurFENAvant20_0_0: as before 21, the texts short strings.
const TypeDispositionStockee& DispositionProfesseurFENAvant20_0_0();

// TNetProfesseurORVOAvant1600: the timetabling product before 16. Each
// teacher read gets constraints, contact details (with an e-mail or SMS),
// its three logins proposed from its names and the base's first profile;
// a failure on the way is a reading error, the teacher still read.
const TypeDispositionStockee& DispositionProfesseurORVOAvant1600();

// TInstanciateurProfesseur: section "PROFESSEUR".
const TypeInstanciateurStocke& InstanciateurProfesseur();

// The town of that name (case ignored), created when missing; 0 for an
// empty name or when it cannot be created.
Cardinal VilleDeNomStockee(TXiVille* AVilles, const String& ANom);

// The empty teacher, then the teacher not yet designated: found by name
// with an empty first name, else created (when not looking up only) with
// credentials of their own, never set, and constraints of their own; the
// table notes their numbers (0 for one missing).
class TGestionnaireProfesseursReservesStockes : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireProfesseursReservesStockes, TGestionnaireArticlesInitiaux)

  TGestionnaireProfesseursReservesStockes(TXiProfesseur* ATable, Boolean AAvecNonDesigne)
    : FTable(ATable), FAvecNonDesigne(AAvecNonDesigne)
  {
  }
  void CreerArticlesSysteme(Boolean ARechercheSeule) override;

  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  Cardinal TrouverOuCreer(const String& ANom, Integer ANombreDOccurences, Boolean ARechercheSeule);

  TXiProfesseur* FTable;
  Boolean FAvecNonDesigne;
  std::vector<String> FErreurs;
};
