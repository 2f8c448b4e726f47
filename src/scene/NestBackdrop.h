#pragma once
#include "runtime/SceneObject.h"

namespace myrmica {

// The earth round the player's nest with what lives on its surface: the colony's sign beside
// the entrance and a fungus-struck ant shambling over the ground.
void BuildNestBackdrop(rt::Scene& scene);

} // namespace myrmica
