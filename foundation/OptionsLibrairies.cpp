#include "foundation/OptionsLibrairies.h"

constinit TypeOptionsLibrairies OptionsLibrairies{};
