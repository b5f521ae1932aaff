#include "foundation/ModuleFondation.h"

#include "foundation/ObjetInterfacable.h"
#include "foundation/ThreadPrincipal.h"

namespace
{
void InitialiserFondation()
{
  DefinirThreadPrincipal();
}

void FinaliserFondation()
{
  TClasseFinalisable::FinaliserClasses();
}
} // namespace

const TypeModule ModuleFondation{"Fondation", &InitialiserFondation, &FinaliserFondation};
