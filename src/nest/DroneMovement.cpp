/*
 * Moves a drone a frame's step towards its target and picks a neighbouring waypoint whenever it
 * comes within kReach. DronesTop::SpawnDrones sets the starting index and the lane. As hasTarget
 * starts out false, the first Update already heads for a neighbour of that starting point.
 */
#include "nest/DroneMovement.h"

#include <string>

#include "core/PlayerColonyController.h"
#include "nest/DronesTop.h"
#include "nest/FigureStep.h"
#include "runtime/ParseNumber.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {
constexpr float kLatestWingStart = 0.5f;

// A waypoint's place in its list: its name counts from 1.
int IndexOf(const rt::SceneObject& waypoint, int fallback) {
    // A waypoint named "4" has index 3; a name that is no number gives the fallback, in Update the
    // index the drone had before.
    const auto number = rt::ParseNumber<int>(waypoint.name());
    return number ? *number - 1 : fallback;
}
} // namespace

void DroneMovement::Start() {
    rt::Scene& s = scene();
    rt::Random& random = s.presentationRandom();
    speed = random.Range(1.8f, 4.f);
    const auto* colony = s.Instance<PlayerColonyController>();
    if (colony && colony->DroneStages() == DronesTop::kFlyingStage)
        s.timers().After(*this, random.Range(0.f, kLatestWingStart), [this] { animating = true; });
}

void DroneMovement::Update() {
    rt::Scene& s = scene();
    if (!hasTarget || rt::Distance(gameObject().WorldPosition(), currentTarget) < kReach) {
        DronesTop* top = DronesTop::instance(s);
        const rt::SceneObject* next = top ? top->GetNewWaypoint(targetIndex, useslowerwaypoints) : nullptr;
        // Without a waypoint the drone stays put and asks again on the next frame.
        if (!next) return;
        targetIndex = IndexOf(*next, targetIndex);
        currentTarget = next->WorldPosition();
        hasTarget = true;
    }
    StepTowards(gameObject(), currentTarget, speed, RotationSpeed, s.deltaTime(), lookDirection);
}

} // namespace myrmica
