// The stored form of the weightings of teaching hours, and the two
// weightings every base has.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "engine/tables/ArticlesInitiaux.h"

#include <utility>

class TXiPonderation;

// TNetPonderation.
const TypeDispositionStockee& DispositionPonderation();
// Section "PONDERATION", from 20.0.0.0 in platform bases, 12.0.0.0 in
// grades-product bases.
const TypeInstanciateurStocke& InstanciateurPonderation();

// The unit weighting 60/60 (the table's default weighting, neither changed
// nor deleted) and 50/60 (protected from deletion), found by their ratio,
// else created unless looking up only; a failed creation is kept in
// Erreurs() and the weighting stays missing.
class TGestionnaireArticlesInitiauxPonderationStockee : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxPonderationStockee, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxPonderationStockee(TXiPonderation* ATable) : FTable(ATable) {}

  void CreerArticlesSysteme(Boolean ARechercheSeule) override;
  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  Cardinal Assurer(Double ANumerateur, Double ADenominateur, Boolean ARechercheSeule);

  TXiPonderation* FTable;
  std::vector<String> FErreurs;
};
