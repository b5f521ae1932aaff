#include "foundation/runtime/Modules.h"

namespace {
std::vector<const TypeModule*>& Initialises()
{
  static std::vector<const TypeModule*> liste;
  return liste;
}

TObservateurModules observateur = nullptr;
} // namespace

void DefinirObservateurModules(TObservateurModules o)
{
  observateur = o;
}

void InitialiserModules(std::initializer_list<const TypeModule*> modules)
{
  InitialiserModules(std::span<const TypeModule* const>(modules.begin(), modules.size()));
}

void InitialiserModules(std::span<const TypeModule* const> modules)
{
  for (const TypeModule* m : modules)
  {
    if (observateur)
      observateur(*m, true);
    if (m->Initialiser)
      m->Initialiser();
    Initialises().push_back(m);
  }
}

void FinaliserModules()
{
  auto& liste = Initialises();
  while (!liste.empty())
  {
    const TypeModule* m = liste.back();
    liste.pop_back();
    if (observateur)
      observateur(*m, false);
    try
    {
      if (m->Finaliser)
        m->Finaliser();
    }
    catch (...)
    {
      // Shutdown goes on: the remaining modules still release their state.
    }
  }
}

std::vector<const char*> ModulesInitialises()
{
  std::vector<const char*> noms;
  for (const TypeModule* m : Initialises())
    noms.push_back(m->Nom);
  return noms;
}
