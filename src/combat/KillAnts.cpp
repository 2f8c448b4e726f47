/*
 * Removes one ant per press from the colony's counts and keeps the five buttons in step with what
 * is left. Kill refreshes the buttons before it acts, so it judges the current counts, and again
 * afterwards, so a button goes dead with the last ant of its kind.
 */
#include "combat/KillAnts.h"

#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {
constexpr int kGameOverQueenKilled = 3;
} // namespace

bool KillAnts::CanKill(int type) const {
    const PlayerColonyController& c = *PlayerColonyController::Instance(scene());
    switch (type) {
    case Worker: return c.WorkerAnts() >= 1;
    case Soldier: return c.SoldierAnts() >= 1;
    // Drones that are leaving can't be culled, even while they are still counted.
    case Drone: return c.Drones() >= 1 && !c.DronesLeaving();
    case Larva: return c.Larva() >= 1;
    case Queen: return true;
    default: return false;
    }
}

void KillAnts::RefreshButtons() {
    // Indexed by the kind's number, so the order here must match Kind.
    ButtonModel* models[] = {&killWorker, &killSoldier, &killDrone, &killLarva, &killQueen};
    for (int type = Worker; type <= Queen; ++type) models[type]->interactable = CanKill(type);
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
        // Workers and soldiers also enter the dead counts, which stop at the integer limit instead
        // of wrapping; drones and larvae are only subtracted.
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
        // Without a GameLogic in the scene the press changes no count.
        if (GameLogic* logic = GameLogic::instance(s)) logic->GameOverScreen(kGameOverQueenKilled);
        break;
    default: return;
    }
    RefreshButtons();
}

} // namespace myrmica
