// The stored forms of the calendars: the current layout and the one with a
// short-string label that every base below 20 wrote.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetCalendrier.
const TypeDispositionStockee& DispositionCalendrier();
// TNetCalendrierFenAvant2000: the label a short string of 25.
const TypeDispositionStockee& DispositionCalendrierFenAvant2000();

// TInstanciateurCalendrier: section "CALENDRIER", from 20.0.0.0 in platform
// bases and 12.0.0.0 in grades-product bases.
const TypeInstanciateurStocke& InstanciateurCalendrier();
