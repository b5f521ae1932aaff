#include "foundation/runtime/OptionsLibrairies.h"

constinit TypeOptionsLibrairies OptionsLibrairies{};
