#pragma once
#include "runtime/SceneObject.h"

namespace myrmica {

class GUILink;

// The player's nest: the earth cross-section with its 14 x 5 cells (named "x y", with the parts
// the nest grid expects), the nest camera with its zoom and build view, the room controller,
// the walking figures and the surface drones, and on the game canvas the build control and
// the build panel.
void BuildNestScene(rt::SceneObject& gameCanvas, GUILink& link);

} // namespace myrmica
