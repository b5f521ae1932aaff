// The stored form of the week pre-selections, under the section name the
// table had before it was renamed.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetPreselectionSemaine.
const TypeDispositionStockee& DispositionPreselectionSemaine();
// TInstanciateurPreselectionSemaine: section "PERIODEPERSONNALISEE", from
// 22.0.0.0 in platform bases.
const TypeInstanciateurStocke& InstanciateurPreselectionSemaine();
