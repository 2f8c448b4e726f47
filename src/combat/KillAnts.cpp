#include "combat/KillAnts.h"

#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {
constexpr int kGameOverQueenKilled = 3;
} // namespace

void KillAnts::RefreshButtons() {
    const PlayerColonyController& c = *PlayerColonyController::Instance(scene());
    killWorker.interactable = c.WorkerAnts() >= 1;
    killSoldier.interactable = c.SoldierAnts() >= 1;
    killDrone.interactable = c.Drones() >= 1 && !c.DronesLeaving();
    killLarva.interactable = c.Larva() >= 1;
    killQueen.interactable = true;
}

void KillAnts::Kill(int type) {
    // The buttons are judged afresh: a press must not take the colony below nothing.
    RefreshButtons();
    rt::Scene& s = scene();
    PlayerColonyController& c = *PlayerColonyController::Instance(s);
    switch (type) {
    case Worker:
        if (!killWorker.interactable) return;
        c.SetWorkerAnts(c.WorkerAnts() - 1);
        c.SetDeadWorkerAnts(rt::SaturatingAdd(c.DeadWorkerAnts(), 1));
        break;
    case Soldier:
        if (!killSoldier.interactable) return;
        c.SetSoldierAnts(c.SoldierAnts() - 1);
        c.SetDeadSoldierAnts(rt::SaturatingAdd(c.DeadSoldierAnts(), 1));
        break;
    case Drone:
        if (!killDrone.interactable) return;
        c.SetDrones(c.Drones() - 1);
        break;
    case Larva:
        if (!killLarva.interactable) return;
        c.SetLarva(c.Larva() - 1);
        break;
    case Queen:
        if (GameLogic* logic = GameLogic::instance(s)) logic->GameOverScreen(kGameOverQueenKilled);
        break;
    default: return;
    }
    RefreshButtons();
}

} // namespace myrmica
