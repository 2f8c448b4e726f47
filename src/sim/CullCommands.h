#pragma once
#include "sim/CommandRegistry.h"

namespace myrmica::sim {

// cull worker|soldier|drone|larva|queen: the cull panel's kill control for that kind, the
// panel opened first from the nest's action bar when it is not on top already.
void AddCullCommands(CommandRegistry& registry);

} // namespace myrmica::sim
