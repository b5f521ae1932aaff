// The stored forms of the relation of alternances, calendar periods and
// calendars: the current layout, the timetabling product's layout before
// 16 (whose origin is worked out from the rows it names), and the empty
// relation.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "engine/tables/ArticlesInitiaux.h"

class TXiRelationAlternancePeriodeCalendrierCalendrier;

// TNetRelationAlternancePeriodeCalendrierCalendrier.
const TypeDispositionStockee& DispositionRelationAlternancePeriodeCalendrierCalendrier();
// TNetRelationAlternancePeriodeCalendrierORVOAvant1600: without origin.
const TypeDispositionStockee& DispositionRelationAlternancePeriodeCalendrierORVOAvant1600();
// Section "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", stored by every
// base.
const TypeInstanciateurStocke& InstanciateurRelationAlternancePeriodeCalendrierCalendrier();

// The empty relation (the empty alternance on the whole-year period, no
// calendar): found by its origin, else created unless looking up only;
// noted by the table (0 when missing). A failed creation is kept in
// Erreurs().
class TGestionnaireArticlesInitiauxRAPCCStocke : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxRAPCCStocke, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxRAPCCStocke(TXiRelationAlternancePeriodeCalendrierCalendrier* ATable)
    : FTable(ATable)
  {
  }

  void CreerArticlesSysteme(Boolean ARechercheSeule) override;
  const std::vector<String>& Erreurs() const { return FErreurs; }

private:
  TXiRelationAlternancePeriodeCalendrierCalendrier* FTable;
  std::vector<String> FErreurs;
};
