#pragma once
#include "sim/CommandRegistry.h"

namespace myrmica::sim {

// The main menu, the nest screen and its panels: new-game, load-game, next-turn, lay-egg,
// hatch, release-drones, maintenance, open, close and press.
void AddGameCommands(CommandRegistry& registry);

} // namespace myrmica::sim
