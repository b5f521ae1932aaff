// The stored form of the availabilities: one layout, the owner translated
// through the table of its kind.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetDisponibilite.
const TypeDispositionStockee& DispositionDisponibilite();

// TInstanciateurDisponibilite: section "DISPONIBILITE", from 20.0.0.0 in
// platform and grades-product bases.
const TypeInstanciateurStocke& InstanciateurDisponibilite();
