// The stored forms of the constraints between two subjects: the current
// layout and the timetabling product's layout before 16, which lacks the
// kind of imposed succession.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetContrainteMatiereClasse.
const TypeDispositionStockee& DispositionContrainteMatiereClasse();
// TNetContrainteMatiereClasseORVOAvant1600.
const TypeDispositionStockee& DispositionContrainteMatiereClasseORVOAvant1600();

// TInstanciateurContrainteMatiereClasse: section "CONTRAINTEMATIERECLASSE",
// from 20.0.0.0 in platform and grades-product bases.
const TypeInstanciateurStocke& InstanciateurContrainteMatiereClasse();
