// The stored form of the violations the last placement left: the current
// layout, and the reader of the timetabling product's bases before 16,
// which also sets whether violations are active and drops the marker
// violation those bases kept.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetViolation1600: the identity stored last, the 52 weekly quantities
// as their 21 bytes each.
const TypeDispositionStockee& DispositionViolation();
// TNetViolationAvant1600: the same record.
const TypeDispositionStockee& DispositionViolationAvant1600();
// Section "VIOLATION", from 20.0.0.0 in platform and grades-product bases.
const TypeInstanciateurStocke& InstanciateurViolation();
