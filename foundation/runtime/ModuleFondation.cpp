#include "foundation/runtime/ModuleFondation.h"

#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/ThreadPrincipal.h"
#include "foundation/runtime/Traces.h"

namespace {
void TracerModule(const TypeModule& module, bool initialisation)
{
  TraceurParDefaut()->TracerChaine(String(initialisation ? u"Initialisation du module " : u"Finalisation du module ") +
                                   AsciiVersChaine(module.Nom) + u".");
}

void InitialiserFondation()
{
  DefinirThreadPrincipal();
  DefinirObservateurModules(&TracerModule);
}

void FinaliserFondation()
{
  DefinirObservateurModules(nullptr);
  TClasseFinalisable::FinaliserClasses();
}
} // namespace

const TypeModule ModuleFondation{"Fondation", &InitialiserFondation, &FinaliserFondation};

std::span<const TypeModule* const> ModulesExecution()
{
  static constexpr const TypeModule* modules[] = {&ModuleFondation};
  return modules;
}
