// The stored form of the teachers' timetable constraints: one layout, every
// field copied.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetContraintesProfesseur.
const TypeDispositionStockee& DispositionContraintesProfesseur();

// TInstanciateurContraintesProfesseur: section "CONTRAINTESPROFESSEUR",
// from the same versions as the classes' constraints.
const TypeInstanciateurStocke& InstanciateurContraintesProfesseur();
