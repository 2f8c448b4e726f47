#pragma once
#include <vector>

#include "runtime/Component.h"
#include "runtime/Prefab.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

// The leaving drones above the nest: one figure per drone of the colony, walking while the
// swarm gathers and flying at its last stage.
class DronesTop : public rt::Component {
public:
    static constexpr int kFlyingStage = 3;

    // The scene's surface drones (set when created), or nullptr.
    static DronesTop* instance(rt::Scene& scene);

    // Replaces the surface drones with one per drone of the colony.
    void SpawnDrones();
    // Destroys every surface drone, last first.
    void KillDrones();
    // The waypoint after `old` (one step up or down at random, never the last of the list).
    rt::SceneObject* GetNewWaypoint(int old, bool lower);

    // The ground waypoints (this object's children) and the flying ones (fWaypointHolder's),
    // each named by its place in its list counted from 1.
    std::vector<rt::Weak<rt::SceneObject>> waypoints;
    std::vector<rt::Weak<rt::SceneObject>> flyingWaypoints;
    rt::Weak<rt::SceneObject> fWaypointHolder;
    std::vector<rt::Weak<rt::SceneObject>> activeDrones;
    rt::Prefab walkingDrone;
    rt::Prefab flyingDrone;
    // Where the surface drones are put; the scene's root when unset.
    rt::Weak<rt::SceneObject> droneParent;

protected:
    bool OnAttach() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace myrmica
