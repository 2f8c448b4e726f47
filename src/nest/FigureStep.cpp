/*
 * Moves a figure one frame straight towards its target and blends its look towards that way.
 */
#include "nest/FigureStep.h"

#include "runtime/Mathf.h"
#include "runtime/SceneObject.h"

namespace myrmica {

void StepTowards(rt::SceneObject& figure, rt::Vec3 target, float speed, float turnRate, float dt, rt::Vec3& look) {
    const rt::Vec3 position = figure.WorldPosition();
    const rt::Vec3 toTarget = target - position;
    const float distance = toTarget.Length();
    // On the target there is no direction to derive, and dividing by the distance would fail;
    // position and look stay unchanged.
    if (distance <= 0.f) return;
    const float step = speed * dt;
    const rt::Vec3 heading = toTarget * (1.f / distance);
    figure.SetWorldPosition(distance <= step ? target : position + heading * step);
    const float t = rt::Clamp01(dt * turnRate);
    look = (look + (heading - look) * t).Normalized();
}

} // namespace myrmica
