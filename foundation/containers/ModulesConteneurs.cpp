#include "foundation/containers/ModulesConteneurs.h"

#include "foundation/containers/TableauIndices.h"

std::span<const TypeModule* const> ModulesConteneurs()
{
  static constexpr const TypeModule* modules[] = {&ModuleTableauIndices};
  return modules;
}
