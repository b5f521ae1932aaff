// The stored form of the components of groups (classes and parts of
// classes).
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationGroupeComposante.
const TypeDispositionStockee& DispositionRelationGroupeComposante();
// TInstanciateurRelationGroupeComposante: section
// "RELATIONGROUPECOMPOSANTE", from 20.0.0.0 in platform and grades-product
// bases.
const TypeInstanciateurStocke& InstanciateurRelationGroupeComposante();
