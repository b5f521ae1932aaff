#include "invocation/results/ModulesResultats.h"

#include "invocation/results/NetResultat.h"
#include "invocation/results/Resultat.h"
#include "invocation/results/ResultatOperationTableau.h"

std::span<const TypeModule* const> ModulesResultats()
{
  static constexpr const TypeModule* modules[] = {&ModuleResultat, &ModuleResultatOperationTableau, &ModuleNetResultat};
  return modules;
}
