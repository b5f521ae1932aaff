// The stored form of the subjects each teacher teaches, the main one marked.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationProfMatiere.
const TypeDispositionStockee& DispositionRelationProfMatiere();
// TInstanciateurRelationProfMatiere: section "RELATIONPROFMATIERE", from 20.0.0.0 in platform and grades-product bases,
// from 0.0.0.0 in timetabling bases (an empty version is below it).
const TypeInstanciateurStocke& InstanciateurRelationProfMatiere();
