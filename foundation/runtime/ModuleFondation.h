// The object runtime's place in the program's initialisation order: first.
#pragma once

#include "foundation/runtime/Modules.h"

#include <span>

// Initialising it makes the calling thread the main thread and traces every
// later module's initialisation and finalisation; finalising it releases the
// process-wide singletons, last registered first.
extern const TypeModule ModuleFondation;

// The object runtime's modules: ModuleFondation, first of the whole program.
std::span<const TypeModule* const> ModulesExecution();
