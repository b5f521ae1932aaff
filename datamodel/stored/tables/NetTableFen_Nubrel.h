// The stored form of the online-service accounts: one layout, from 21 in
// every product; the ciphered password is stored as it is.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetNubrel.
const TypeDispositionStockee& DispositionNubrel();

// TInstanciateurNubrel: section "NUBREL".
const TypeInstanciateurStocke& InstanciateurNubrel();
