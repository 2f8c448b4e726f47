// The brood: laying eggs and their pictures in the nursery, the eggs maturing into larvae, and
// hatching a larva into a worker, a soldier or a drone.
#include <algorithm>
#include <limits>

#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "core/StatsHandler.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

// Clears every slot before looking for the holder, so a missing holder or one with few children
// leaves empty slots and no stale handles. Slot i takes child i, which makes the order of the
// holder's children the order in which eggs appear.
void GameLogic::FillEggSprites() {
    for (auto& slot : eggSprites) slot = {};
    rt::SceneObject* holder = eggSpriteHolder.get();
    if (!holder) return;
    for (std::size_t i = 0; i < eggSprites.size() && i < holder->ChildCount(); ++i) eggSprites[i] = holder->Child(i);
}

void GameLogic::ShowEggSlot(std::size_t index, bool shown) {
    if (index >= eggSprites.size()) return;
    if (rt::SceneObject* picture = eggSprites[index].get()) picture->SetActive(shown);
}

bool GameLogic::HasNursery() {
    auto* grid = nestGrid.Get(scene());
    return grid && grid->HasNursery();
}

void GameLogic::LayEggs() {
    PlayerColonyController& c = colony();
    // Three protein are enough with a nursery, leaving 1, but are refused without one.
    const int cost = HasNursery() ? 2 : 4;
    if (c.FoodProtein() < cost) {
        ShowError(5);
        return;
    }
    // Has to run before SetEggs below, which takes its count from the length of eggLine.
    ShowAndAddEggs();
    scene().log().Message("Layed Egg");
    c.SetFoodProtein(c.FoodProtein() - cost);
    c.SetEggs(static_cast<int>(std::min<std::size_t>(eggLine.size(), std::numeric_limits<int>::max())));
    AddScore(2);
}

// The egg starts at 2, so the first MatureEggs call takes it to 1 and the second turns it into a
// larva. Eggs beyond the last picture slot still join the line and mature; they just have no
// picture.
void GameLogic::ShowAndAddEggs() {
    eggLine.push_back(Egg{2});
    const std::size_t n = eggLine.size();
    if (n >= 1 && n <= eggSprites.size()) ShowEggSlot(n - 1, true);
}

void GameLogic::MatureEggs() {
    PlayerColonyController& c = colony();
    int hatched = 0;
    for (Egg& egg : eggLine) {
        // Counted before the decrement: an egg at 1 reaches 0 on the next line and is erased
        // below, so each hatching egg gives one larva.
        if (egg.turnsUntilFinished == 1) ++hatched;
        egg.turnsUntilFinished = rt::SaturatingAdd(egg.turnsUntilFinished, -1);
    }
    if (hatched > 0) c.SetLarva(rt::SaturatingAdd(c.Larva(), hatched));
    std::erase_if(eggLine, [](const Egg& egg) { return egg.turnsUntilFinished == 0; });
    const std::size_t n = eggLine.size();
    // Pictures fill from the front, so hiding the tail is enough: if 2 of 5 eggs hatch, slots 3
    // and up go dark while 0 to 2 stay lit.
    for (std::size_t i = n; i < eggSprites.size(); ++i) ShowEggSlot(i, false);
    c.SetEggs(static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max())));
}

void GameLogic::HatchWorker() {
    PlayerColonyController& c = colony();
    // Both checks come before any change, so a refused order costs nothing; with larvae and
    // protein both short, the missing larva is what gets reported.
    if (c.Larva() <= 0) return ShowError(2);
    if (c.FoodProtein() < 4) return ShowError(5);
    c.SetLarva(c.Larva() - 1);
    c.SetWorkerAnts(rt::SaturatingAdd(c.WorkerAnts(), 1));
    c.SetFoodProtein(c.FoodProtein() - 4);
    AddScore(10);
    if (auto* display = ants.Get(scene())) display->SpawnWorker();
    scene().log().Message("Hatched Worker");
    StatsHandler::HatchWorker(scene());
}

void GameLogic::HatchSoldier() {
    PlayerColonyController& c = colony();
    if (c.Larva() <= 0) return ShowError(2);
    if (c.FoodProtein() < 5) return ShowError(5);
    c.SetLarva(c.Larva() - 1);
    c.SetSoldierAnts(rt::SaturatingAdd(c.SoldierAnts(), 1));
    c.SetFoodProtein(c.FoodProtein() - 5);
    AddScore(15);
    if (auto* display = ants.Get(scene())) display->SpawnSoldier();
    scene().log().Message("Hatched Soldier");
    StatsHandler::HatchSoldier(scene());
}

void GameLogic::HatchDrone() {
    PlayerColonyController& c = colony();
    // Refused without an error message. DronesAreLeaving works out its survivors from the drone
    // count, so a drone hatched now would join a swarm already in flight.
    if (c.DronesLeaving()) return;
    if (c.Larva() <= 0) return ShowError(2);
    if (c.FoodProtein() < 10) return ShowError(5);
    // Both foods are checked before either is spent, so a shortage of carbon never costs protein.
    if (c.FoodCarbon() < 10) return ShowError(6);
    c.SetLarva(c.Larva() - 1);
    c.SetDrones(rt::SaturatingAdd(c.Drones(), 1));
    c.SetFoodProtein(c.FoodProtein() - 10);
    c.SetFoodCarbon(c.FoodCarbon() - 10);
    AddScore(20);
    if (auto* display = ants.Get(scene())) display->SpawnDrone();
    scene().log().Message("Hatched Drone");
    StatsHandler::HatchDrone(scene());
}

} // namespace myrmica
