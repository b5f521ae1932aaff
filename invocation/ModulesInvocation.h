// The invocation library's place in the program's initialisation order.
#pragma once

#include "foundation/Modules.h"

#include <span>

// Its modules in their initialisation order, after the foundation's.
std::span<const TypeModule* const> ModulesInvocation();
