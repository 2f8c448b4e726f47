#pragma once

namespace myrmica::sim {

class CommandRegistry;

// The world map's commands: "map", "nest", "tap R C", "scout", and "press NAME" and
// "call OPERATION [N]" for the open map pop-up.
void AddMapCommands(CommandRegistry& registry);

} // namespace myrmica::sim
