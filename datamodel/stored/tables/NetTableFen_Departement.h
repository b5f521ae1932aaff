// The stored forms of the departments: the current layout, the short-string
// layout every base below 20 wrote, and the grades product's layout before
// 12, whose number becomes the normalised code.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetDepartement.
const TypeDispositionStockee& DispositionDepartement();
// TNetDepartementFenAvant2000: a code of 3 and a label of 30 characters.
const TypeDispositionStockee& DispositionDepartementFenAvant2000();
// TNetDepartementDlmAvantFenmor: a number of 2 and a label of 30 characters.
const TypeDispositionStockee& DispositionDepartementDlmAvantFenmor();

// TInstanciateurDepartement: section "DEPARTEMENT", from 20.0.0.0 in
// platform bases and 16.0.0.0 in timetabling-product bases.
const TypeInstanciateurStocke& InstanciateurDepartement();
