// The stored form of the substitute courses of a course and their weeks.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationCoursSubstitut.
const TypeDispositionStockee& DispositionRelationCoursSubstitut();
// Section "RELATIONCOURSSUBSTITUT", from 20.0.0.0 in platform bases, 8.0.1.0 in grades-product bases.
const TypeInstanciateurStocke& InstanciateurRelationCoursSubstitut();
