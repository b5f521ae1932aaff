// The stored forms of the partitions of classes: the current layout and
// the timetabling product's layout before 20, which had no GAEV flag.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetPartition.
const TypeDispositionStockee& DispositionPartition();
// TNetPartitionORVOAvantFenmor.
const TypeDispositionStockee& DispositionPartitionORVOAvantFenmor();

// TInstanciateurPartition: section "PARTITION", from 20.0.0.0 in platform
// and grades-product bases.
const TypeInstanciateurStocke& InstanciateurPartition();
