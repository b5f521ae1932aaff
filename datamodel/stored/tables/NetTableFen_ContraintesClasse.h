// The stored form of the classes' timetable constraints: one layout, every
// field copied.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetContraintesClasse.
const TypeDispositionStockee& DispositionContraintesClasse();

// TInstanciateurContraintesClasse: section "CONTRAINTESCLASSE", from
// 20.0.0.0 in platform bases, 16.0.0.0 in timetabling-product bases and
// 12.0.0.0 in grades-product bases.
const TypeInstanciateurStocke& InstanciateurContraintesClasse();
