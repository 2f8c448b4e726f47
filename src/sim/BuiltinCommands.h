#pragma once
#include "sim/CommandRegistry.h"

namespace myrmica::sim {

// wait, dump log, dump analytics, dump ui, dump save.
void AddBuiltinCommands(CommandRegistry& registry);

} // namespace myrmica::sim
