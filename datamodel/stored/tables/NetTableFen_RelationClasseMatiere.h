// The stored form of the weights of subjects in classes.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationClasseMatiere.
const TypeDispositionStockee& DispositionRelationClasseMatiere();
// TInstanciateurRelationClasseMatiere: section "RELATIONCLASSEMATIERE",
// from 20.0.0.0 in platform and grades-product bases.
const TypeInstanciateurStocke& InstanciateurRelationClasseMatiere();
