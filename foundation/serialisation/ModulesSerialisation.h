// The serialisation library's modules in their initialisation order, after the object runtime's.
#pragma once

#include "foundation/runtime/Modules.h"

#include <span>

std::span<const TypeModule* const> ModulesSerialisation();
