#pragma once
#include "runtime/Scene.h"

namespace myrmica {

class GUILink;

// The world map: its camera, the field of tiles with its controller, the map screen's controls
// (back to the nest, scouting, the season warning) and the map pop-ups, and the nest screen's
// control that leads to the map. Both screens live on the game canvas.
void BuildMapScene(rt::Scene& scene, GUILink& link);

} // namespace myrmica
