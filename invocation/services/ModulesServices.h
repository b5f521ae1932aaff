// The services library's place in the program's initialisation order.
#pragma once

#include "foundation/runtime/Modules.h"

#include <span>

// Declares the classes that may arrive inside a service description, so
// that they can be read, and gives every later base its multicast-invoker
// manager.
void InitialiserServicesInvocables();
inline constexpr TypeModule ModuleServicesInvocables{"ServicesInvocables", &InitialiserServicesInvocables, nullptr};

// Its modules in their initialisation order, after the results' modules.
std::span<const TypeModule* const> ModulesServices();
