// The stored forms of the rooms (a room group is a row of the rooms): the
// current layout, the timetabling product's layouts before 16 and before
// 22 (which every product wrote before 22), and the unnamed room.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "engine/tables/ArticlesInitiaux.h"

#include <utility>

class TXiSalle;

// TNetSalle.
const TypeDispositionStockee& DispositionSalle();
// TNetSalleORVOAvant2200: a ministry room (dropped); the e-mail address
// is not read.
const TypeDispositionStockee& DispositionSalleORVOAvant2200();
// TNetSalleORVOAvant1600: short strings; the e-mail address is not read.
const TypeDispositionStockee& DispositionSalleORVOAvant1600();
// Section "SALLE", from 20.0.0.0 in platform bases, 12.0.0.0 in
// grades-product bases.
const TypeInstanciateurStocke& InstanciateurSalle();

// The unnamed room: found by its empty name, else created unless looking
// up only; noted by the table (0 when missing). A failed creation is kept
// in Erreurs().
class TGestionnaireArticlesInitiauxSalleStockee : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxSalleStockee, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxSalleStockee(TXiSalle* ATable) : FTable(ATable) {}

  void CreerArticlesSysteme(Boolean ARechercheSeule) override;
  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  TXiSalle* FTable;
  std::vector<String> FErreurs;
};
