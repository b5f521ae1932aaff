// The base-file library's place in the program's initialisation order.
#pragma once

#include "foundation/runtime/Modules.h"

#include <span>

// Its modules in their initialisation order, after the services' modules.
std::span<const TypeModule* const> ModulesFichiersBase();
