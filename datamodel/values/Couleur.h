// Display colours of the school model: 32-bit values laid out 0x00BBGGRR.
#pragma once

#include "foundation/runtime/Types.h"

using TColor = Integer;

// The default colour of subjects and sites.
inline constexpr TColor cCouleurArgent = 0xC0C0C0;
