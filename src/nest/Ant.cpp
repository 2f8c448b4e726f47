/*
 * Keeps the number of walking figures in the nest equal to the colony's ants. SyncAnts reads the
 * counts from the colony controller, and Sync corrects each folder by removing its first child or
 * calling SpawnAnt, which draws a room and lets Create build the figure there. A folder's child
 * count is the measure of what is shown. Rival figures get no folder and are tracked in
 * aiAntObjects until RemoveAIAnts. Rooms have to be added before figures can appear.
 */
#include "nest/Ant.h"

#include <algorithm>

#include "core/PlayerColonyController.h"
#include "nest/Movement.h"
#include "nest/NavPointManager.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {

constexpr int kOrderGroup = 5;

// Sync destroys figures without touching antObjects, so SpawnAnt drops the dead references before
// it adds a new one; otherwise the list would grow with each replacement.
void Prune(std::vector<rt::Weak<rt::SceneObject>>& figures) {
    std::erase_if(figures, [](const rt::Weak<rt::SceneObject>& f) { return !f; });
}

} // namespace

void Ant::AddNewPoint(NavPointManager* node, rt::SceneObject* center) { spawn.push_back(Spawn{node, center}); }

void Ant::AddNewAIPoint(NavPointManager* node, rt::SceneObject* center) { aiSpawn.push_back(Spawn{node, center}); }

void Ant::DestroyAll(std::vector<rt::Weak<rt::SceneObject>>& figures) {
    for (auto it = figures.rbegin(); it != figures.rend(); ++it)
        if (rt::SceneObject* f = it->get()) f->scene().Destroy(f);
    figures.clear();
}

void Ant::RemoveAIAnts() { DestroyAll(aiAntObjects); }

void Ant::KillDiscoveryAnts() { DestroyAll(discoveryants); }

rt::SceneObject* Ant::Create(const rt::Prefab& figure, const Spawn& place, rt::SceneObject* folder, bool isAI) {
    // An empty template yields nullptr, which SpawnAnt passes on and Sync takes as the sign to
    // stop.
    if (!figure) return nullptr;
    rt::SceneObject& ant = scene().Instantiate(figure, {}, {270.f, 0.f, 0.f}, folder);
    if (const rt::SceneObject* centre = place.spawnObject.get()) ant.SetWorldPosition(centre->WorldPosition());
    Movement* movement = ant.GetComponent<Movement>();
    // A template without a Movement gets one here, so the fields below can be set on either kind.
    if (!movement) movement = &ant.AddComponent<Movement>();
    movement->navPoint = place.navComponent;
    movement->navAvailable = true;
    movement->isAI = isAI;
    movement->nestCamera = nestCamera;
    movement->crowdRank = scene().presentationRandom().Value();
    return &ant;
}

rt::SceneObject* Ant::SpawnAnt(AntRole role) {
    rt::Random& random = scene().presentationRandom();
    switch (role) {
    case AntRole::Soldier:
    case AntRole::Drone:
    case AntRole::Worker: {
        if (spawn.empty()) return nullptr;
        // The room placed last is never the place of birth while there are two or more.
        const int i = random.Between(0, static_cast<int>(spawn.size()) - 2);
        const rt::Prefab& figure = role == AntRole::Worker ? workerFigure : role == AntRole::Soldier ? soldierFigure : droneFigure;
        const auto& folder = role == AntRole::Worker ? workerAntFolder : role == AntRole::Soldier ? soldierAntFolder : droneAntFolder;
        rt::SceneObject* ant = Create(figure, spawn[static_cast<std::size_t>(i)], folder.get(), false);
        if (ant) {
            Prune(antObjects);
            antObjects.emplace_back(ant);
        }
        return ant;
    }
    case AntRole::standard:
    case AntRole::AIFireAnt:
    case AntRole::AIHoney:
    case AntRole::AIDriver:
    case AntRole::AICarpenter: {
        if (aiSpawn.empty()) return nullptr;
        const rt::Prefab& figure = role == AntRole::standard    ? workerFigure
                                   : role == AntRole::AIFireAnt ? fireAntFigure
                                   : role == AntRole::AIHoney   ? honeyAntFigure
                                   : role == AntRole::AIDriver  ? driverAntFigure
                                                                : carpenterAntFigure;
        // The upper bound is the last room, unlike the size() - 2 used for the colony's own
        // figures.
        const int i = random.Between(0, static_cast<int>(aiSpawn.size()) - 1);
        rt::SceneObject* ant = Create(figure, aiSpawn[static_cast<std::size_t>(i)], nullptr, true);
        if (ant) aiAntObjects.emplace_back(ant);
        return ant;
    }
    default: return nullptr;
    }
}

void Ant::Sync(const rt::Weak<rt::SceneObject>& folderRef, long long target, AntRole role) {
    rt::SceneObject* folder = folderRef.get();
    if (!folder) return;
    // A negative target becomes 0, and 5000 becomes 2000.
    const auto wanted = static_cast<std::size_t>(std::clamp<long long>(target, 0, kMaxFiguresPerKind));
    // The figure removed is always the folder's first.
    while (folder->ChildCount() > wanted) {
        // The figure leaves the folder before it is destroyed, so the child count drops at once
        // and the loop ends even if Destroy takes effect later.
        rt::SceneObject* first = folder->Child(0);
        first->SetParent(nullptr);
        scene().Destroy(first);
    }
    // Stops at the first failed spawn: without a room or template the count would not rise and the
    // loop would not end.
    while (folder->ChildCount() < wanted)
        if (!SpawnAnt(role)) break;
}

void Ant::SyncAnts() {
    PlayerColonyController& c = *PlayerColonyController::Instance(scene());
    // 20 workers with both orders active ask for 30 figures. The sum is widened first, so a huge
    // worker count cannot overflow.
    const long long workers =
        static_cast<long long>(c.WorkerAnts()) + (c.NM_remove() ? kOrderGroup : 0) + (c.NM_repair() ? kOrderGroup : 0);
    Sync(workerAntFolder, workers, AntRole::Worker);
    Sync(soldierAntFolder, c.SoldierAnts(), AntRole::Soldier);
    // Drones show in one place at a time: while the swarm leaves, their folder is emptied and not
    // refilled; otherwise it is filled and the ones above the nest are removed.
    if (c.DronesLeaving()) {
        DronesLeaving();
        return;
    }
    Sync(droneAntFolder, c.Drones(), AntRole::Drone);
    if (DronesTop* top = dronesTop.Get(scene())) top->KillDrones();
}

// SyncAnts comes here on each call while the swarm leaves, so SpawnDrones can be asked repeatedly.
// It is asked even if there is no drone folder to empty.
void Ant::DronesLeaving() {
    if (DronesTop* top = dronesTop.Get(scene())) top->SpawnDrones();
    rt::SceneObject* folder = droneAntFolder.get();
    if (!folder) return;
    while (folder->ChildCount() > 0) {
        rt::SceneObject* drone = folder->Child(0);
        drone->SetParent(nullptr);
        scene().Destroy(drone);
    }
}

} // namespace myrmica
