#pragma once
#include "runtime/SceneObject.h"

namespace myrmica {

class BuildLogic;
class CameraControl;

// The build panel on the game canvas: one entry for each room kind on offer, in two columns.
rt::SceneObject& BuildPanelCard(rt::SceneObject& gameCanvas, BuildLogic& rooms);
// The build control that toggles the build view, with the hint shown while it is on.
void BuildBuildControl(rt::SceneObject& gameCanvas, CameraControl& control, rt::SceneObject& buildPanel);

} // namespace myrmica
