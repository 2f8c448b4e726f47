#pragma once
#include "runtime/SceneObject.h"

namespace myrmica {

// The strip along the top of the game screens: an icon and a number for each colony value,
// caps beside them, and the season bar at its right end. Returns the strip.
rt::SceneObject& BuildResourceBar(rt::SceneObject& gameCanvas);

} // namespace myrmica
