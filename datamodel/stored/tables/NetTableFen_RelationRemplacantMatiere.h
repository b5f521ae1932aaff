// The stored form of the subjects a substitute teacher can replace.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationRemplacantMatiere.
const TypeDispositionStockee& DispositionRelationRemplacantMatiere();
// TInstanciateurRelationRemplacantMatiere: section "RELATIONREMPLACANTMATIERE", from 20.0.0.0 in platform and
// grades-product bases.
const TypeInstanciateurStocke& InstanciateurRelationRemplacantMatiere();
