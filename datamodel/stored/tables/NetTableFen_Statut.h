// The stored forms of the teachers' statuses: the current layout, the
// platform's layout before 20 and the timetabling product's before 16,
// whose origin comes from the label; and the two predefined statuses.
#pragma once

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/resources/Statut.h"
#include "datamodel/stored/layouts/TableStockee.h"

#include <utility>

// TNetStatut.
const TypeDispositionStockee& DispositionStatut();
// TNetStatutFenAvant20_0_0: the label a short string of 50.
const TypeDispositionStockee& DispositionStatutFenAvant20_0_0();
// TNetStatutORVOAvant1600: no origin stored.
const TypeDispositionStockee& DispositionStatutORVOAvant1600();

// TInstanciateurStatut: section "STATUT".
const TypeInstanciateurStocke& InstanciateurStatut();

// The origin the timetabling product's label stands for, compared without
// regard to case with the texts of the country of distribution.
TypeOrigineCreationStatutProfesseur OrigineStatutDepuisLibelle(const String& ALibelle, TypePaysDistribution APays);

// "Définitif" then "Provisoire": found by origin, else by label (which
// takes the origin), else created with its status. Looking up only finds
// them and changes nothing.
class TGestionnaireStatutsStockes : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireStatutsStockes, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireStatutsStockes(TXiStatut* ATable) : FTable(ATable) {}
  void CreerArticlesSysteme(Boolean ARechercheSeule) override;

  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  TXiStatut* FTable;
  std::vector<String> FErreurs;
};
