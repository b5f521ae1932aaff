// The stored form of the optimisation preferences of teachers and classes.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetPrefsOptim: a resource of another kind than teacher or class is
// reported and still translated through the table of its kind.
const TypeDispositionStockee& DispositionPrefsOptim();
// Section "PREFSOPTIM", from 20.0.0.0 in platform and grades-product bases.
const TypeInstanciateurStocke& InstanciateurPrefsOptim();
