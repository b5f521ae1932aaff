// The foundation library's place in the program's initialisation order.
#pragma once

#include "foundation/Modules.h"

#include <span>

// Initialising it makes the calling thread the main thread and traces every
// later module's initialisation and finalisation; finalising it releases the
// process-wide singletons, last registered first.
extern const TypeModule ModuleFondation;

// The foundation's modules in their initialisation order, ModuleFondation
// first.
std::span<const TypeModule* const> ModulesFondation();
