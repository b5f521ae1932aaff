// The stored forms of the pedagogical inspectors: the current layout and
// the layout before 20, whose inspectors receive a login of their own for
// the digital workspace while they are read.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetInspecteurPedagogique.
const TypeDispositionStockee& DispositionInspecteurPedagogique();
// TNetInspecteurPedagogiqueAvantFenmor: no workspace login stored.
const TypeDispositionStockee& DispositionInspecteurPedagogiqueAvantFenmor();

// TInstanciateurInspecteurPedagogique: section "INSPECTEURPEDAGOGIQUE".
const TypeInstanciateurStocke& InstanciateurInspecteurPedagogique();
