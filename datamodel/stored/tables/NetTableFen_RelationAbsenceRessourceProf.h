// The stored form of the teachers who accompany an absence of pupils.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationAbsenceRessourceProf.
const TypeDispositionStockee& DispositionRelationAbsenceRessourceProf();
// Section "RELATIONABSENCERESSOURCEPROF", from 20.0.0.0 in platform and grades-product bases.
const TypeInstanciateurStocke& InstanciateurRelationAbsenceRessourceProf();
