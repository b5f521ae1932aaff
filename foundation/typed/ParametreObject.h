// The parameter that holds an object reference (a serialisable stream, for
// instance). With Liberer set it owns the object and frees it when the value
// is emptied, replaced or the parameter destroyed.
#pragma once

#include "foundation/runtime/Modules.h"
#include "foundation/typed/CustomParametre.h"
#include "foundation/typed/MethodesTypes.h"

XI_DECLARER_PARAMETRE(TParametreObject, TObject*, TMethodesObject);

// Declares the class, so that readers and the root object class's
// meta-information find it before any has been written.
void InitialiserParametreObject();
inline constexpr TypeModule ModuleParametreObject{"ParametreObject", &InitialiserParametreObject, nullptr};
