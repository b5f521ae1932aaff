// The stored form of the labels of a course's weeks.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationCoursEtiquette.
const TypeDispositionStockee& DispositionRelationCoursEtiquette();
// Section "RELATIONCOURSETIQUETTE", from 20.0.0.0 in platform bases, 10.0.0.0 in grades-product bases.
const TypeInstanciateurStocke& InstanciateurRelationCoursEtiquette();
