#include "foundation/serialisation/ModulesSerialisation.h"

#include "foundation/serialisation/Serialisation.h"

std::span<const TypeModule* const> ModulesSerialisation()
{
  static constexpr const TypeModule* modules[] = {&ModuleSerialisation};
  return modules;
}
