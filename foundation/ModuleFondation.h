// The foundation library's place in the program's initialisation order.
#pragma once

#include "foundation/Modules.h"

// Initialising it makes the calling thread the main thread; finalising it
// releases the process-wide singletons, last registered first.
extern const TypeModule ModuleFondation;
