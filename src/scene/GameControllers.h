#pragma once
#include "runtime/Scene.h"

namespace myrmica {

// The game scene's controllers without a picture of their own: the event bus, the colony, the
// turn controller with the screen model it writes and the view that shows it, the panel stack
// and the sounds.
void BuildGameControllers(rt::Scene& scene);

} // namespace myrmica
