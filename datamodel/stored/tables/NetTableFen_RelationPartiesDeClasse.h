// The stored form of the links between two parts of classes.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationPartiesDeClasse.
const TypeDispositionStockee& DispositionRelationPartiesDeClasse();
// TInstanciateurRelationPartiesDeClasse: section "RELATIONPARTIESDECLASSE",
// from 20.0.0.0 in platform and grades-product bases.
const TypeInstanciateurStocke& InstanciateurRelationPartiesDeClasse();
