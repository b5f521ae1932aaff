// The instanciators of the stored tables, in the order the base serialiser
// registers their sections (so the order their converters run in).
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

#include <span>

std::span<const TypeInstanciateurStocke* const> InstanciateursTablesStockees();
