/*
 * Fills the surface with drone figures and serves them the waypoints they walk or fly along. Start
 * collects the two lanes, so SpawnDrones places nothing before it has run. Each spawned figure
 * gets a DroneMovement, which comes back to GetNewWaypoint with its index and lane whenever it
 * needs a new target.
 */
#include "nest/DronesTop.h"

#include <algorithm>

#include "core/PlayerColonyController.h"
#include "nest/Ant.h"
#include "nest/DroneMovement.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {

std::vector<rt::Weak<rt::SceneObject>> ChildrenOf(const rt::SceneObject* holder) {
    std::vector<rt::Weak<rt::SceneObject>> children;
    if (holder)
        for (rt::SceneObject* c : holder->Children()) children.emplace_back(c);
    return children;
}

} // namespace

DronesTop* DronesTop::instance(rt::Scene& scene) { return scene.Instance<DronesTop>(); }

bool DronesTop::OnAttach() {
    scene().SetInstance<DronesTop>(this);
    return true;
}

void DronesTop::OnDestroy() { scene().ClearInstance<DronesTop>(this); }

void DronesTop::Start() {
    waypoints = ChildrenOf(&gameObject());
    flyingWaypoints = ChildrenOf(fWaypointHolder.get());
}

void DronesTop::KillDrones() {
    for (auto it = activeDrones.rbegin(); it != activeDrones.rend(); ++it)
        if (rt::SceneObject* drone = it->get()) scene().Destroy(drone);
    activeDrones.clear();
}

void DronesTop::SpawnDrones() {
    // Done before the early return below, so the old figures go even when no new ones can be made.
    KillDrones();
    PlayerColonyController& colony = *PlayerColonyController::Instance(scene());
    const bool flying = colony.DroneStages() == kFlyingStage;
    // Lane, figure and useslowerwaypoints all follow from this one flag: targetIndex is a place in
    // the chosen lane and would mean another point in the other.
    const auto& lane = flying ? flyingWaypoints : waypoints;
    const rt::Prefab& figure = flying ? flyingDrone : walkingDrone;
    if (lane.empty() || !figure) return;
    rt::Random& random = scene().presentationRandom();
    // Ant::kMaxFiguresPerKind caps the figures, so a large colony shows fewer than it has.
    const int count = std::min(colony.Drones(), Ant::kMaxFiguresPerKind);
    for (int i = 0; i < count; ++i) {
        const int index = random.Between(0, static_cast<int>(lane.size()) - 1);
        const rt::SceneObject* point = lane[static_cast<std::size_t>(index)].get();
        rt::SceneObject& drone = scene().Instantiate(figure, {}, {90.f, 180.f, 0.f}, droneParent.get());
        if (point) drone.SetWorldPosition(point->WorldPosition());
        DroneMovement* movement = drone.GetComponent<DroneMovement>();
        if (!movement) movement = &drone.AddComponent<DroneMovement>();
        movement->targetIndex = index;
        movement->useslowerwaypoints = !flying;
        activeDrones.emplace_back(&drone);
    }
}

rt::SceneObject* DronesTop::GetNewWaypoint(int old, bool lower) {
    const auto& lane = lower ? waypoints : flyingWaypoints;
    const int n = static_cast<int>(lane.size());
    if (n == 0) return nullptr;
    int next = old;
    // With five waypoints, a step up from 2 gives 3, but from 3 it would reach the last, 4, so it
    // turns back to 2. A step down from 0 turns to 1.
    if (scene().presentationRandom().Between(0, 1) == 1) next = old + 1 < n - 1 ? old + 1 : old - 1;
    else next = old - 1 >= 0 ? old - 1 : old + 1;
    // Needed for short lanes: with a single waypoint the steps above give -1 or 1, and both become
    // 0.
    next = std::clamp(next, 0, n - 1);
    return lane[static_cast<std::size_t>(next)].get();
}

} // namespace myrmica
