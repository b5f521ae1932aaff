// The containers library's modules in their initialisation order, after serialisation's.
#pragma once

#include "foundation/runtime/Modules.h"

#include <span>

std::span<const TypeModule* const> ModulesConteneurs();
