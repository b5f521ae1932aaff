#include "invocation/ModulesInvocation.h"

#include "invocation/NetResultat.h"
#include "invocation/Resultat.h"

std::span<const TypeModule* const> ModulesInvocation()
{
  static constexpr const TypeModule* modules[] = {&ModuleResultat, &ModuleNetResultat};
  return modules;
}
