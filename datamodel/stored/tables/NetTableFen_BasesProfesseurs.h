// The stored forms of the teachers' partial bases: the current layout and
// the grades product's layout before the shared platform, whose runners'
// names are short strings of 30.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetBasesProfesseurs.
const TypeDispositionStockee& DispositionBasesProfesseurs();
// TNetBasesProfesseursDlmAvantFenmor.
const TypeDispositionStockee& DispositionBasesProfesseursDlmAvantFenmor();

// TInstanciateurBasesProfesseurs: section "BASESPROFESSEURS", from 20.0.0.0
// in platform and timetabling-product bases.
const TypeInstanciateurStocke& InstanciateurBasesProfesseurs();
