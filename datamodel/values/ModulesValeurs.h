// The values library's place in the program's initialisation order.
#pragma once

#include "foundation/runtime/Modules.h"

#include <span>

// Its modules in their initialisation order, after the invocation layer's.
std::span<const TypeModule* const> ModulesValeurs();
