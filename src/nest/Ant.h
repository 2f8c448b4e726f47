#pragma once
#include <vector>

#include "core/Hooks/AntDisplay.h"
#include "core/SceneHook.h"
#include "nest/AntRole.h"
#include "nest/DronesTop.h"
#include "nest/Spawn.h"
#include "runtime/Component.h"
#include "runtime/Prefab.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"
#include "runtime/render/Camera.h"

namespace myrmica {

class NavPointManager;

// The nest display: one walking figure for every worker, soldier and drone of the colony, born
// in one of the nest's rooms; and the figures of a rival nest while one is shown.
class Ant : public rt::Component, public AntDisplay {
public:
    // More figures of one kind are not shown: a colony of millions (typed in on the new-game
    // panel) would otherwise stall the game building figures nobody can count.
    static constexpr int kMaxFiguresPerKind = 2000;

    // Every placed room of the player's nest becomes a place of birth, in placing order.
    void AddNewPoint(NavPointManager* node, rt::SceneObject* center);
    void AddNewAIPoint(NavPointManager* node, rt::SceneObject* center);
    void ClearAISpawns() { aiSpawn.clear(); }
    void RemoveAIAnts();
    // One figure of the role, or nullptr when the role has no figure or there is no room.
    rt::SceneObject* SpawnAnt(AntRole role);
    // Figure counts follow the colony: workers (and the groups of the repair and
    // remove-corpses orders), soldiers and, unless the swarm is leaving, drones.
    void SyncAnts() override;
    void SpawnWorker() override { SpawnAnt(AntRole::Worker); }
    void SpawnSoldier() override { SpawnAnt(AntRole::Soldier); }
    void SpawnDrone() override { SpawnAnt(AntRole::Drone); }
    // The swarm leaves: the drones show above the nest instead of inside.
    void DronesLeaving();
    void KillDiscoveryAnts();

    rt::Weak<rt::SceneObject> workerAntFolder;
    rt::Weak<rt::SceneObject> soldierAntFolder;
    rt::Weak<rt::SceneObject> droneAntFolder;
    std::vector<Spawn> spawn;
    std::vector<rt::Weak<rt::SceneObject>> antObjects;
    // The map's scouting figures.
    std::vector<rt::Weak<rt::SceneObject>> discoveryants;
    std::vector<Spawn> aiSpawn;
    std::vector<rt::Weak<rt::SceneObject>> aiAntObjects;

    // The interface's figure templates.
    rt::Prefab workerFigure;
    rt::Prefab soldierFigure;
    rt::Prefab droneFigure;
    rt::Prefab fireAntFigure;
    rt::Prefab honeyAntFigure;
    rt::Prefab driverAntFigure;
    rt::Prefab carpenterAntFigure;
    // Figures walk only while this camera shows the nest.
    rt::Weak<rt::Camera> nestCamera;
    SceneHook<DronesTop> dronesTop;

private:
    rt::SceneObject* Create(const rt::Prefab& figure, const Spawn& place, rt::SceneObject* folder, bool isAI);
    void Sync(const rt::Weak<rt::SceneObject>& folder, long long target, AntRole role);
    static void DestroyAll(std::vector<rt::Weak<rt::SceneObject>>& figures);
};

} // namespace myrmica
