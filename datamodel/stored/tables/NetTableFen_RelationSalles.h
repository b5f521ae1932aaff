// The stored form of the composition of room groups (a group is a row of the rooms).
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationSalles.
const TypeDispositionStockee& DispositionRelationSalles();
// Section "RELATIONSALLES", from 20.0.0.0 in platform bases, 12.0.0.0 in grades-product bases.
const TypeInstanciateurStocke& InstanciateurRelationSalles();
