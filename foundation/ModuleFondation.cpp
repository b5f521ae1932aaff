#include "foundation/ModuleFondation.h"

#include "foundation/ObjetInterfacable.h"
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
