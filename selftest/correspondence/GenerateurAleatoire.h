// The process-wide pseudo-random generator of the tests and developer
// tools: one 32-bit seed, so that a stored seed replays a draw.
#pragma once

#include "foundation/runtime/Types.h"

// Seeded from the clock on first use.
Cardinal GraineAleatoire();
void FixerGraineAleatoire(Cardinal AGraine);
// An integer in [0, ANombre): the seed becomes seed * 134775813 + 1 (modulo
// 2^32) and the draw is the high half of its product with ANombre.
Cardinal TirageAleatoire(Cardinal ANombre);
