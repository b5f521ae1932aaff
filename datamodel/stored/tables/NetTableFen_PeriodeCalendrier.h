// The stored forms of the calendar periods: the current layout, the layout
// before 20 (short texts) and the timetabling product's layout before 16,
// which had no origin (it is told from the root label); the whole-year
// period.
#pragma once

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/stored/layouts/TableStockee.h"
#include "datamodel/stored/tables/ArticleInitialParFonctions.h"
#include "datamodel/timetable/PeriodeCalendrier.h"

// TNetPeriodeCalendrier.
const TypeDispositionStockee& DispositionPeriodeCalendrier();
// TNetPeriodeCalendrierFenAvant2000.
const TypeDispositionStockee& DispositionPeriodeCalendrierFenAvant2000();
// TNetPeriodeCalendrierORVOAvant1600.
const TypeDispositionStockee& DispositionPeriodeCalendrierORVOAvant1600();

// TInstanciateurPeriodeCalendrier: section "PERIODECALENDRIER".
const TypeInstanciateurStocke& InstanciateurPeriodeCalendrier();

// The origin an older root label stands for, in the words of the country.
TypeOrigineCreationPeriodeCalendrier OrigineDeLibelleRacine(const String& ALibelleRacine,
                                                            TypePaysDistribution APays = PaysDistribution());

// The whole-year period: found by its origin; made with weeks 1 to 52.
const TypeArticleInitialParFonctions& ArticleInitialPeriodeCalendrier();
