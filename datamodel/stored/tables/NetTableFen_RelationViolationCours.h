// The stored form of the violations recorded for each course, with the
// contribution of an accomplice course; the fathers of the course and of
// the accomplice are not stored but found again in the course relations.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationViolationCours.
const TypeDispositionStockee& DispositionRelationViolationCours();
// TInstanciateurRelationViolationCours: section "RELATIONVIOLATIONCOURS",
// from 20.0.0.0 in platform and grades-product bases.
const TypeInstanciateurStocke& InstanciateurRelationViolationCours();
