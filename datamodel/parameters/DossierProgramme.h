// The folder of the running program, where its companion files live.
#pragma once

#include "foundation/runtime/Types.h"

// With its trailing separator.
String DossierProgramme();
