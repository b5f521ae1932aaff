// The stored form of the pairs of teachers that must not be placed together.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationProfsIncompatibles.
const TypeDispositionStockee& DispositionRelationProfsIncompatibles();
// TInstanciateurRelationProfsIncompatibles: section "RELATIONPROFSINCOMPATIBLES", from 20.0.0.0 in platform and
// grades-product bases.
const TypeInstanciateurStocke& InstanciateurRelationProfsIncompatibles();
