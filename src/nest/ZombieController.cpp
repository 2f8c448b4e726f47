/*
 * Moves the figure along -x each frame, brings it back at the right end of its stretch, and eases
 * its angle towards 180 degrees.
 */
#include "nest/ZombieController.h"

#include <algorithm>
#include <cmath>

#include "runtime/Scene.h"
#include "runtime/SceneObject.h"

namespace myrmica {

float ZombieController::TurnTowards(float from, float to, float t) {
    // Brings the difference into -180 to 180: from 350 to 10 it is -340, then 200, then 20, so the
    // turn goes forward through 360.
    const float shorter = std::fmod(std::fmod(to - from, 360.f) + 540.f, 360.f) - 180.f;
    return from + shorter * std::clamp(t, 0.f, 1.f);
}

void ZombieController::Update() {
    const float dt = std::min(scene().deltaTime(), 1.f);
    rt::SceneObject& self = gameObject();
    rt::Vec3 at = self.WorldPosition();
    at.x -= moveSpeed * dt;
    const bool wrapped = leftEnd < rightEnd && at.x < leftEnd;
    if (wrapped) at.x = rightEnd;
    self.SetWorldPosition(at);
    float& angle = self.transform.localEulerAngles.z;
    if (wrapped) angle = wrapAngle;
    angle = TurnTowards(angle, kMoveDirection, turnSpeed * dt);
}

} // namespace myrmica
