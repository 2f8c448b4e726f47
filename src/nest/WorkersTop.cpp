/*
 * Creates and removes the figures walking above the nest, keeping track of them in activeWorkers.
 * SpawnWorkers picks a lane, sets up a WorkersMovement on each figure and returns weak links to
 * the figures; KillWorkers takes such a list to remove them again. The lanes are read from the
 * holders' children at Start, or by SpawnWorkers if both are still empty.
 */
#include "nest/WorkersTop.h"

#include <algorithm>
#include <string_view>

#include "nest/WorkersMovement.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {

// Lane points nearer the nest than this are never where a worker starts.
constexpr int kStartsBeforeTheEnd = 4;

std::vector<rt::Weak<rt::SceneObject>> ChildrenOf(const rt::SceneObject* holder) {
    std::vector<rt::Weak<rt::SceneObject>> children;
    if (holder)
        for (rt::SceneObject* c : holder->Children()) children.emplace_back(c);
    return children;
}

// Depth first: a child's whole subtree is searched before its next sibling, and `root` itself is
// not tested.
rt::SceneObject* Below(const rt::SceneObject& root, std::string_view name) {
    for (rt::SceneObject* child : root.Children()) {
        if (child->name() == name) return child;
        if (rt::SceneObject* found = Below(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

WorkersTop* WorkersTop::instance(rt::Scene& scene) { return scene.Instance<WorkersTop>(); }

bool WorkersTop::OnAttach() {
    scene().SetInstance<WorkersTop>(this);
    return true;
}

void WorkersTop::OnDestroy() { scene().ClearInstance<WorkersTop>(this); }

void WorkersTop::CollectLanes() {
    workerWaypointsLeft = ChildrenOf(workerWaypointsLeftHolder.get());
    workerWaypointsRight = ChildrenOf(workerWaypointsRightHolder.get());
}

std::vector<rt::Weak<rt::SceneObject>> WorkersTop::SpawnWorkers(ResType type) {
    // A tile harvested from a saved game may come before the first frame.
    if (workerWaypointsLeft.empty() && workerWaypointsRight.empty()) CollectLanes();
    rt::Scene& s = scene();
    rt::Random& random = s.presentationRandom();
    const auto& lane = random.Between(0, 1) == 0 ? workerWaypointsLeft : workerWaypointsRight;
    std::vector<rt::Weak<rt::SceneObject>> made;
    if (lane.empty() || !surfaceWorker) return made;
    PruneGone();
    // With 10 points workers start at index 0 to 6; a lane of four or fewer has them all start at
    // its first point.
    const int lastStart = std::max(0, static_cast<int>(lane.size()) - kStartsBeforeTheEnd);
    for (int i = 0; i < kWorkersPerTile; ++i) {
        const int start = random.Between(0, lastStart);
        rt::SceneObject& worker = s.Instantiate(surfaceWorker, {}, {90.f, 180.f, 0.f}, workerParent.get());
        if (const rt::SceneObject* point = lane[static_cast<std::size_t>(start)].get()) worker.SetWorldPosition(point->WorldPosition());
        activeWorkers.emplace_back(&worker);
        made.emplace_back(&worker);
        WorkersMovement* walk = worker.GetComponent<WorkersMovement>();
        if (!walk) walk = &worker.AddComponent<WorkersMovement>();
        // With no target set yet, the first Update has NextTarget move on from this index.
        walk->targetIndex = start;
        walk->directionOutbound = random.Between(0, 1) == 1;
        walk->leaf = Below(worker, "leaf");
        walk->wood = Below(worker, "wood");
        walk->prot = Below(worker, "prot");
        // Comes after the direction and the load links, since SetLoad reads them to choose and
        // show the load.
        walk->SetLoad(type);
        walk->laneWaypoints = lane;
    }
    return made;
}

void WorkersTop::KillWorkers(const std::vector<rt::Weak<rt::SceneObject>>& list) {
    PruneGone();
    for (const rt::Weak<rt::SceneObject>& figure : list) {
        const auto shown = std::find(activeWorkers.begin(), activeWorkers.end(), figure);
        // Figures already gone, or not in activeWorkers, are passed over. Erasing each one
        // destroyed also keeps a figure listed twice from being destroyed twice.
        if (!figure || shown == activeWorkers.end()) continue;
        scene().Destroy(figure.get());
        activeWorkers.erase(shown);
    }
}

void WorkersTop::PruneGone() {
    std::erase_if(activeWorkers, [](const rt::Weak<rt::SceneObject>& w) { return !w; });
}

} // namespace myrmica
