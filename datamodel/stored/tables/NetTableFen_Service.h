// The stored forms of the teaching services: the current layout and the
// grades product's layout before 20, which did not keep whether a
// sub-service stems from a co-taught service (found again from its father).
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetService. A service with neither class nor group is an error on
// each of the two fields.
const TypeDispositionStockee& DispositionService();
// TNetServiceDlmAvantFenmor.
const TypeDispositionStockee& DispositionServiceDlmAvantFenmor();
// TInstanciateurService: section "SERVICE", whatever the product and
// version.
const TypeInstanciateurStocke& InstanciateurService();
