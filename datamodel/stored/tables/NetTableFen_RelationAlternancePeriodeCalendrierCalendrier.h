// The stored forms of the relation of alternances, calendar periods and
// calendars: the current layout, the timetabling product's layout before
// 16 (whose origin is worked out from the rows it names), and the initial
// rows.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "datamodel/timetable/ArticlesInitiauxTables.h"

#include <utility>
#include <vector>

// TNetRelationAlternancePeriodeCalendrierCalendrier.
const TypeDispositionStockee& DispositionRelationAlternancePeriodeCalendrierCalendrier();
// TNetRelationAlternancePeriodeCalendrierORVOAvant1600: without origin.
const TypeDispositionStockee& DispositionRelationAlternancePeriodeCalendrierORVOAvant1600();
// Section "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", stored by every
// base.
const TypeInstanciateurStocke& InstanciateurRelationAlternancePeriodeCalendrierCalendrier();

// The rows of a new base's manager (the empty relation, then the
// whole-year rows without calendar), each step kept from stopping the base:
// a step that fails is kept in Erreurs(), and a failed empty relation is
// noted 0.
class TGestionnaireArticlesInitiauxRAPCCStocke
  : public TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxRAPCCStocke,
                     TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier)

  using TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::
    TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier;

  void CreerArticlesSysteme(Boolean ARechercheSeule) override;
  void CreerArticlesStandard(Boolean ARechercheSeule) override;
  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  std::vector<String> FErreurs;
};
