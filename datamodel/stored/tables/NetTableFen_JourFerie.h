// The stored forms of the public holidays: the current layout, the
// timetabling product's layout before the shared platform (no label) and
// the grades product's one (a label of 80 characters).
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetJourFerie.
const TypeDispositionStockee& DispositionJourFerie();
// TNetJourFerieORVOAvantFenmor.
const TypeDispositionStockee& DispositionJourFerieORVOAvantFenmor();
// TNetJourFerieDlmAvantFenmor.
const TypeDispositionStockee& DispositionJourFerieDlmAvantFenmor();

// TInstanciateurJourFerie: section "JOURFERIE", from 20.0.0.0 in platform
// bases.
const TypeInstanciateurStocke& InstanciateurJourFerie();
