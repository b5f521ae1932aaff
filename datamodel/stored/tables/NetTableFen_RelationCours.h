// The stored form of the father-son relation of courses; reading a
// relation gives the son course its father.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationCours.
const TypeDispositionStockee& DispositionRelationCours();
// Section "RELATIONCOURS", stored by every base.
const TypeInstanciateurStocke& InstanciateurRelationCours();
