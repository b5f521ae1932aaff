// The stored forms of the display settings of the grid's sequences: the
// current layout and the grades product's layout before 20, whose name is
// a short string of 3.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetSequenceGrille.
const TypeDispositionStockee& DispositionSequenceGrille();
// TNetSequenceGrilleFenAvant2000.
const TypeDispositionStockee& DispositionSequenceGrilleFenAvant2000();
// TInstanciateurSequenceGrille: section "SEQUENCEGRILLE", from 20.0.0.0 in
// platform bases and 16.0.0.0 in timetabling bases.
const TypeInstanciateurStocke& InstanciateurSequenceGrille();
