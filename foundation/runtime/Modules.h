// Units initialise and finalise through explicit calls in a known order:
// each library lists its modules, the program runs the lists lowest layer
// first, and finalisation runs what was initialised in reverse order.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

struct TypeModule
{
  const char* Nom;
  void (*Initialiser)(); // may be null
  void (*Finaliser)();   // may be null
};

// Told of each step, to trace "Initialisation du module X." and the like;
// none by default.
using TObservateurModules = void (*)(const TypeModule& module, bool initialisation);
void DefinirObservateurModules(TObservateurModules observateur);

// Initialises the modules in the order given. A module whose initialisation
// raises is not finalised; the modules initialised before it stay so, and the
// exception propagates.
void InitialiserModules(std::span<const TypeModule* const> modules);
void InitialiserModules(std::initializer_list<const TypeModule*> modules);

// Finalises every initialised module, last initialised first. A finaliser
// that raises does not keep the others from running.
void FinaliserModules();

// Names of the initialised modules, in initialisation order.
std::vector<const char*> ModulesInitialises();
