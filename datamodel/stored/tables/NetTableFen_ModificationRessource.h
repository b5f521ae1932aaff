// The stored forms of the resources' modification dates: the current layout
// and the timetabling product's layout before the shared platform, whose
// resource kinds stop at the guardians.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetModificationRessource.
const TypeDispositionStockee& DispositionModificationRessource();
// TNetModificationRessourceORVOAvantFenmor.
const TypeDispositionStockee& DispositionModificationRessourceORVOAvantFenmor();

// TInstanciateurModificationRessource: section "MODIFICATIONRESSOURCE", from
// 20.0.0.0 in platform and grades-product bases.
const TypeInstanciateurStocke& InstanciateurModificationRessource();
