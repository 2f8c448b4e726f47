#pragma once
#include "runtime/Scene.h"

namespace myrmica {

// The game scene: the controllers, the main menu and the game's screens and pop-ups.
void BuildGameScene(rt::Scene& scene);

} // namespace myrmica
