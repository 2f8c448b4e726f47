#pragma once
#include "sim/CommandRegistry.h"

namespace myrmica::sim {

// build X Y KIND: in the nest's build view, a tap on cell "X Y" and then the build panel's
// control for the room kind (its RoomType name).
void AddNestCommands(CommandRegistry& registry);

} // namespace myrmica::sim
