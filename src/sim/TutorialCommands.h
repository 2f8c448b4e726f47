#pragma once
#include "sim/CommandRegistry.h"

namespace myrmica::sim {

// call TutorialClosed: the open tutorial screen's close control.
void AddTutorialCommands(CommandRegistry& registry);

} // namespace myrmica::sim
