// The stored form of the course memos: one layout.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetMemoCours.
const TypeDispositionStockee& DispositionMemoCours();

// TInstanciateurMemoCours: section "MEMOCOURS", from 22.0.0.0 in platform
// bases.
const TypeInstanciateurStocke& InstanciateurMemoCours();
