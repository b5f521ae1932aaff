// The stored form of the levels each teacher can take; the classes counted and the time per level are never stored.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationProfNiveau.
const TypeDispositionStockee& DispositionRelationProfNiveau();
// TInstanciateurRelationProfNiveau: section "RELATIONPROFNIVEAU", from 20.0.0.0 in platform and grades-product bases.
const TypeInstanciateurStocke& InstanciateurRelationProfNiveau();
