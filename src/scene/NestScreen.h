#pragma once
#include "runtime/SceneObject.h"

namespace myrmica {

class GUILink;

// The nest screen's action bar along the bottom of the game canvas (brood, drones,
// maintenance, cull, language, next turn) with the maintenance, drone and cull panels it opens.
void BuildNestScreen(rt::SceneObject& gameCanvas, GUILink& link);

} // namespace myrmica
