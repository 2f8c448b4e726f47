#pragma once
#include <vector>

#include "core/Hooks/TutorialRequests.h"
#include "core/MulticastEvent.h"
#include "core/PlayerColony.h"
#include "core/SceneHook.h"
#include "runtime/MonoSingleton.h"

namespace myrmica {

// The one owner of the colony record. Everything else reads and changes the colony through
// these properties: they apply the few rules that belong to the values themselves (clamps, the
// corpse totals, the derived capacities) and announce visible changes on the bus as
// "valuesChanged" (several times when one setter calls another; listeners take repeats).
class PlayerColonyController : public rt::MonoSingleton<PlayerColonyController> {
public:
    // The record. Replacing it (a load) refreshes the hatch buttons and the resource bar.
    const PlayerColony& Colony() const { return playerColony; }
    void SetPlayerColony(PlayerColony record);

    int Score() const { return playerColony.score; }
    void SetScore(int v) { playerColony.score = v; }
    int WorkerAnts() const { return playerColony.workerAnts; }
    void SetWorkerAnts(int v);
    int SoldierAnts() const { return playerColony.soldierAnts; }
    void SetSoldierAnts(int v);
    // Stores may be written negative; the callers clamp.
    int FoodCarbon() const { return playerColony.foodCarbon; }
    void SetFoodCarbon(int v);
    int FoodProtein() const { return playerColony.foodProtein; }
    void SetFoodProtein(int v);
    // Never below 0.
    int ConstructionMaterial() const { return playerColony.constructionMaterial; }
    void SetConstructionMaterial(int v);
    int Lice() const { return playerColony.lice; }
    void SetLice(int v);
    int Mushroom() const { return playerColony.mushroom; }
    void SetMushroom(int v);
    int Eggs() const { return playerColony.eggs; }
    void SetEggs(int v);
    // Also decides whether the hatch buttons can be pressed.
    int Larva() const { return playerColony.larva; }
    void SetLarva(int v);
    int Drones() const { return playerColony.drones; }
    void SetDrones(int v);
    bool DronesLeaving() const { return playerColony.dronesLeaving; }
    void SetDronesLeaving(bool v) { playerColony.dronesLeaving = v; }
    int DroneStages() const { return playerColony.droneStages; }
    void SetDroneStages(int v) { playerColony.droneStages = v; }
    // Corpse counts never go below 0 and keep DeadAnts at their sum.
    int DeadWorkerAnts() const { return playerColony.deadWorkerAnts; }
    void SetDeadWorkerAnts(int v);
    int DeadSoldierAnts() const { return playerColony.deadSoldierAnts; }
    void SetDeadSoldierAnts(int v);
    // Every increase also counts into Totaldead, which never shrinks when corpses are cleared.
    int DeadAnts() const { return playerColony.deadAnts; }
    void SetDeadAnts(int v);
    int Totaldead() const { return playerColony.totaldead; }
    void SetTotaldead(int v);
    // Clamped to 0..100. The capacity factor follows in the turn, not here.
    int NestHealth() const { return playerColony.nestHealth; }
    void SetNestHealth(int v);
    double NestHealthFactor() const { return playerColony.nestHealthFactor; }
    void SetNestHealthFactor(double v);
    int CarbonLastTurn() const { return playerColony.carbonLastTurn; }
    void SetCarbonLastTurn(int v) { playerColony.carbonLastTurn = v; }
    bool NM_repair() const { return playerColony.NM_repair; }
    void SetNM_repair(bool v) { playerColony.NM_repair = v; }
    bool NM_remove() const { return playerColony.NM_remove; }
    void SetNM_remove(bool v) { playerColony.NM_remove = v; }
    bool NM_expand() const { return playerColony.NM_expand; }
    void SetNM_expand(bool v) { playerColony.NM_expand = v; }
    bool NM_hibernate() const { return playerColony.NM_hibernate; }
    void SetNM_hibernate(bool v) { playerColony.NM_hibernate = v; }
    int Turn() const { return playerColony.turn; }
    void SetTurn(int v) { playerColony.turn = v; }
    int YearCounter() const { return playerColony.yearCounter; }
    void SetYearCounter(int v);
    const std::vector<Season>& Seasons() const { return playerColony.seasons; }
    void SetSeasons(std::vector<Season> v) { playerColony.seasons = std::move(v); }
    bool IsItWinter() const { return playerColony.isItWinter; }
    void SetIsItWinter(bool v) { playerColony.isItWinter = v; }
    bool ScoutRoom() const { return playerColony.scoutRoom; }
    void SetScoutRoom(bool v) { playerColony.scoutRoom = v; }
    int SoldierStrength() const { return playerColony.soldierStrength; }
    void SetSoldierStrength(int v) { playerColony.soldierStrength = v; }
    int AIStartCount() const { return playerColony.aiStartCount; }
    void SetAIStartCount(int v) { playerColony.aiStartCount = v; }

    // Capacities as the nest's state of repair allows them (raw capacity x factor, truncated).
    int CarbonMax() const;
    int ProteinMax() const;
    int ConstructionMaterialMax() const;
    // Corpses block places; never below 0.
    int WorkerMax() const;
    int SoldierMax() const;

    // Add to a raw capacity (no bound), then notify.
    void ChangeCarbonMax(int change);
    void ChangeProteinMax(int change);
    void ChangeConstructionMaterialMax(int change);
    void ChangeWorkerMax(int change);
    void ChangeSoldierMax(int change);

    // Remembers the starting carbohydrate store as the last feeding's result.
    void SetStartCarbon() { playerColony.carbonLastTurn = playerColony.foodCarbon; }

    // Raised by the calendar each time it advances (Turn::IncreaseTurn); the season bar listens.
    // It is not a bus event and it lives here, with the calendar's state, so that no static
    // state is needed.
    MulticastEvent<>& OnNextTurn() { return onNextTurn; }

private:
    void TriggerValueLogic() { SetLarva(playerColony.larva); }
    void NotifyUI();
    void RequestTutorial(std::string_view place);

    PlayerColony playerColony;
    MulticastEvent<> onNextTurn;
    SceneHook<TutorialRequests> tutorials;
};

} // namespace myrmica
