#pragma once
#include "sim/CommandRegistry.h"

namespace myrmica::sim {

// The map event feed: "feed expand" presses its tab (open or shut), "feed N" taps entry N
// (0 the oldest), which a player can only reach while the feed is open and at rest; an entry
// scrolled out of view is scrolled into it first, as a player drags the list to it.
void AddFeedCommands(CommandRegistry& registry);

} // namespace myrmica::sim
