// The stored form of the teaching departments of each teacher.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationProfPoleDisciplinaire.
const TypeDispositionStockee& DispositionRelationProfPoleDisciplinaire();
// TInstanciateurRelationProfPoleDisciplinaire: section "RELATIONPROFPOLEDISCIPLINAIRE", from 20.0.0.0 in platform and
// grades-product bases.
const TypeInstanciateurStocke& InstanciateurRelationProfPoleDisciplinaire();
