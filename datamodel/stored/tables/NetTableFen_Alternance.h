// The stored forms of the week alternations: the current layout, the
// layout before 20 (a short code) and the timetabling product's before 16
// (no origin of creation, recognised from the code); the predefined
// alternations every base receives.
#pragma once

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/stored/layouts/TableStockee.h"
#include "datamodel/timetable/Alternance.h"

// TNetAlternance.
const TypeDispositionStockee& DispositionAlternance();
// TNetAlternanceFenAvant2000: the code as a short string of 3.
const TypeDispositionStockee& DispositionAlternanceFenAvant2000();
// TNetAlternanceORVOAvant1600: no origin of creation.
const TypeDispositionStockee& DispositionAlternanceORVOAvant1600();

// TInstanciateurAlternance: section "ALTERNANCE", from 20.0.0.0 in platform
// bases and 12.0.0.0 in grades-product bases.
const TypeInstanciateurStocke& InstanciateurAlternance();

// The origin of an older alternation, from its code (the country's codes of
// the predefined origins, case ignored; "F<week>" with numerator 0 or
// "<week>" with numerator 1, exactly, for the weekly examples).
TypeOrigineCreationAlternance OrigineAlternanceDeCode(const String& ACode, Cardinal ANumerateur,
                                                      TypePaysDistribution APays);

// The empty alternance and "H", "Q", "Q1", "Q2", their numerators from the
// weeks of the base's year (52 without a year block) when they run.
class TGestionnaireArticlesInitiauxAlternanceStockee : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxAlternanceStockee, TGestionnaireArticlesInitiaux)

  TGestionnaireArticlesInitiauxAlternanceStockee(TBaseXi* ABase, TXiAlternance* ATable) : FBase(ABase), FTable(ATable)
  {
  }

  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TBaseXi* FBase;
  TXiAlternance* FTable;
};
