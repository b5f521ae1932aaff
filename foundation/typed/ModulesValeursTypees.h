// The typed values library's modules in their initialisation order, after the containers'.
#pragma once

#include "foundation/runtime/Modules.h"

#include <span>

std::span<const TypeModule* const> ModulesValeursTypees();
