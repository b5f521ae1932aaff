#include "foundation/typed/ModulesValeursTypees.h"

#include "foundation/typed/CustomParametre.h"
#include "foundation/typed/ParametreObject.h"
#include "foundation/typed/TableauxTypes.h"

std::span<const TypeModule* const> ModulesValeursTypees()
{
  static constexpr const TypeModule* modules[] = {&ModuleCustomParametre, &ModuleParametreObject, &ModuleTableauxTypes};
  return modules;
}
