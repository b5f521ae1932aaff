#include "foundation/ModuleFondation.h"

#include "foundation/CustomParametre.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/ParametreObject.h"
#include "foundation/Serialisation.h"
#include "foundation/TableauIndices.h"
#include "foundation/TableauxTypes.h"
#include "foundation/ThreadPrincipal.h"
#include "foundation/Traces.h"

namespace
{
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

std::span<const TypeModule* const> ModulesFondation()
{
  static constexpr const TypeModule* modules[] = {&ModuleFondation, &ModuleSerialisation, &ModuleCustomParametre,
                                                  &ModuleParametreObject, &ModuleTableauIndices, &ModuleTableauxTypes};
  return modules;
}
