// The stored forms of the named sequences of the grid: the current layout
// and the layout before 20, whose code is a short string of 2.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetSequence.
const TypeDispositionStockee& DispositionSequence();
// TNetSequenceFenAvant20_0_0.
const TypeDispositionStockee& DispositionSequenceFenAvant20_0_0();
// TInstanciateurSequence: section "SEQUENCE", from 20.0.0.0 in platform
// bases and 16.0.0.0 in timetabling bases; any product below 20 reads the
// older layout.
const TypeInstanciateurStocke& InstanciateurSequence();
