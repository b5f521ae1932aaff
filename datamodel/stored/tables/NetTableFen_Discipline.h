// The stored forms of the disciplines: the current layout, the short-string
// layout every base below 20 wrote, and the grades product's layout before
// 12, which has a code and no ministry discipline.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetDiscipline.
const TypeDispositionStockee& DispositionDiscipline();
// TNetDisciplineFenAvant2000.
const TypeDispositionStockee& DispositionDisciplineFenAvant2000();
// TNetDisciplineDlmAvant12_0_0.
const TypeDispositionStockee& DispositionDisciplineDlmAvant12_0_0();

// TInstanciateurDiscipline: section "DISCIPLINE", from 20.0.0.0 in platform
// bases and 9.0.0.0 in grades-product bases.
const TypeInstanciateurStocke& InstanciateurDiscipline();
