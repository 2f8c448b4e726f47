#pragma once
#include <vector>

#include "map/SurfaceWorkers.h"
#include "runtime/Component.h"
#include "runtime/Prefab.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

// The workers above the nest: ten for every tile being harvested on the map, walking one of
// two lanes to the nest with the tile's goods and back out empty.
class WorkersTop : public rt::Component, public SurfaceWorkers {
public:
    static constexpr int kWorkersPerTile = 10;

    // The scene's surface workers (set when created), or nullptr.
    static WorkersTop* instance(rt::Scene& scene);

    // Ten workers on one lane, chosen at random, each carrying `type`'s load.
    std::vector<rt::Weak<rt::SceneObject>> SpawnWorkers(ResType type) override;
    // Destroys those of `list` still shown.
    void KillWorkers(const std::vector<rt::Weak<rt::SceneObject>>& list) override;

    // The two lanes, their points in scene order: the holders' children, collected at start.
    // A lane's last point is at the nest.
    std::vector<rt::Weak<rt::SceneObject>> workerWaypointsLeft;
    std::vector<rt::Weak<rt::SceneObject>> workerWaypointsRight;
    rt::Weak<rt::SceneObject> workerWaypointsLeftHolder;
    rt::Weak<rt::SceneObject> workerWaypointsRightHolder;
    std::vector<rt::Weak<rt::SceneObject>> activeWorkers;
    // Where the surface workers are put; the scene's root when unset.
    rt::Weak<rt::SceneObject> workerParent;
    // With the load objects "leaf", "wood" and "prot" somewhere below it.
    rt::Prefab surfaceWorker;

protected:
    bool OnAttach() override;
    void Start() override { CollectLanes(); }
    void OnDestroy() override;

private:
    void CollectLanes();
    // Figures destroyed some other way (a scene torn down) are no longer shown.
    void PruneGone();
};

} // namespace myrmica
