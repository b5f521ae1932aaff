#include "datamodel/values/ModulesValeurs.h"

#include "datamodel/values/Times.h"

std::span<const TypeModule* const> ModulesValeurs()
{
  static constexpr const TypeModule* modules[] = {&ModuleTimes};
  return modules;
}
