// The stored form of the travel times between two sites.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetTrajetSite.
const TypeDispositionStockee& DispositionTrajetSite();
// Section "TRAJETSITE", from 20.0.0.0 in platform bases, 12.0.0.0 in grades-product bases.
const TypeInstanciateurStocke& InstanciateurTrajetSite();
