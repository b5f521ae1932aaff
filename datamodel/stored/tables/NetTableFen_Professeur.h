// The stored forms of the teachers: the current layout, the layouts before
// 22 and 21 and the platform's before 20 (the town of birth then stored by
// name), and the two reserved teachers. The timetabling product's layout
// before 16 and the grades product's before 12 are not read yet: a base
// that needs them is refused before any section is read.
#pragma once

#include "datamodel/resources/Professeur.h"
#include "datamodel/stored/layouts/TableStockee.h"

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

private:
  Cardinal TrouverOuCreer(const String& ANom, Integer ANombreDOccurences, Boolean ARechercheSeule);

  TXiProfesseur* FTable;
  Boolean FAvecNonDesigne;
  std::vector<String> FErreurs;
};
