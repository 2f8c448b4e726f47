#pragma once
#include "runtime/Vector.h"

namespace rt {
class SceneObject;
}

namespace myrmica {

// One frame of a figure's walk: `speed` × `dt` towards `target`, never past it, and `look`
// turned towards the way walked with the factor `dt` × `turnRate` (at most all the way).
void StepTowards(rt::SceneObject& figure, rt::Vec3 target, float speed, float turnRate, float dt, rt::Vec3& look);

} // namespace myrmica
