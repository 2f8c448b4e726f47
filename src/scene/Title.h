#pragma once
#include "runtime/SceneObject.h"

namespace myrmica {

// The game's name with its ant, as both the start-up and the main menu show it.
rt::SceneObject& BuildTitle(rt::SceneObject& canvas);

} // namespace myrmica
