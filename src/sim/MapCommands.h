#pragma once

#include "sim/CommandRegistry.h"

namespace myrmica::sim {

class Driver;

// The world map's commands: "map", "nest", "tap R C", "scout", and "call OPERATION [N]" for
// the open map pop-up.
void AddMapCommands(CommandRegistry& registry);

// "press NAME" while a map pop-up is open: its control of that field name.
bool MapPopUpOpen(Driver& driver);
Outcome PressInMapPopUp(Driver& driver, const Args& args);

} // namespace myrmica::sim
