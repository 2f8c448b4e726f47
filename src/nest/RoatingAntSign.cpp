#include "nest/RoatingAntSign.h"

#include <cmath>

#include "runtime/Scene.h"
#include "runtime/SceneObject.h"

namespace myrmica {

void RoatingAntSign::Update() {
    float& y = gameObject().transform.localEulerAngles.y;
    // Kept within a turn, so a nest left open for hours keeps its precision.
    y = std::fmod(y + kDegreesPerSecond * scene().deltaTime(), 360.f);
}

} // namespace myrmica
