/*
 * Writes changes into the colony record and announces them. Setters store first and notify
 * afterwards, so a listener that reads the colony back sees the new number. The two corpse setters
 * run through SetDeadAnts, which also keeps the running total, and larva changes switch the hatch
 * buttons. Scaled capacities are not stored: the getters compute them from the raw figure and the
 * nest health factor at each call, while the Change methods move the raw figure.
 */
#include "core/PlayerColonyController.h"

#include <algorithm>
#include <limits>

#include "core/Constants/GenericEventMessages.h"
#include "core/EventManager.h"
#include "core/GameScreenModel.h"
#include "runtime/Mathf.h"

namespace myrmica {

namespace {
// Cuts the fraction off instead of rounding: raw 150 at factor 0.75 is 112.5 and gives 112.
int Scaled(double factor, int raw) { return rt::TruncToInt(factor * raw); }

// Blocked places come off before scaling: raw 30 with 4 blocked at factor 0.5 gives 13, not 11.
// The subtraction is done in long long so that extreme values cannot overflow.
int ScaledFree(double factor, int raw, int blocked) {
    const long long free = static_cast<long long>(raw) - blocked;
    if (free < 0) return 0;
    return rt::TruncToInt(factor * static_cast<double>(free));
}
} // namespace

// The record is taken over as it is, without the setters' clamps and without counting its corpses
// into totaldead again. Running the larva setter on the record's own value then sends one
// notification for the whole change.
void PlayerColonyController::SetPlayerColony(PlayerColony record) {
    playerColony = std::move(record);
    TriggerValueLogic();
}

void PlayerColonyController::NotifyUI() { EventManager::TriggerEvent(scene(), Constants::GenericEventMessages::ResourceValuesChanged); }

// Setters ask again on every call that meets their condition; showing a screen only once is left
// to the tutorial side.
void PlayerColonyController::RequestTutorial(std::string_view place) {
    if (auto* tutorial = tutorials.Get(scene())) tutorial->ShowTutorial(place);
}

void PlayerColonyController::SetWorkerAnts(int v) {
    playerColony.workerAnts = v;
    NotifyUI();
}

void PlayerColonyController::SetSoldierAnts(int v) {
    playerColony.soldierAnts = v;
    NotifyUI();
}

void PlayerColonyController::SetFoodCarbon(int v) {
    playerColony.foodCarbon = v;
    NotifyUI();
}

void PlayerColonyController::SetFoodProtein(int v) {
    playerColony.foodProtein = v;
    NotifyUI();
}

void PlayerColonyController::SetConstructionMaterial(int v) {
    playerColony.constructionMaterial = std::max(v, 0);
    NotifyUI();
}

void PlayerColonyController::SetLice(int v) {
    playerColony.lice = v;
    NotifyUI();
}

void PlayerColonyController::SetMushroom(int v) {
    playerColony.mushroom = v;
    NotifyUI();
}

void PlayerColonyController::SetEggs(int v) {
    playerColony.eggs = v;
    NotifyUI();
}

void PlayerColonyController::SetLarva(int v) {
    playerColony.larva = v;
    if (auto* screen = GameScreenModel::instance(scene())) {
        if (v <= 0) {
            screen->hatchWorkersButton.interactable = false;
            screen->hatchSoldiersButton.interactable = false;
            screen->hatchDroneButton.interactable = false;
        } else {
            screen->hatchWorkersButton.interactable = true;
            screen->hatchSoldiersButton.interactable = true;
            // During a swarm the release made it unusable; larvae do not change that.
            if (!playerColony.dronesLeaving) screen->hatchDroneButton.interactable = true;
        }
    }
    NotifyUI();
}

void PlayerColonyController::SetDrones(int v) {
    playerColony.drones = v;
    NotifyUI();
}

void PlayerColonyController::SetDeadWorkerAnts(int v) {
    playerColony.deadWorkerAnts = std::max(v, 0);
    // Sums the stored, already clamped field and not v, so a negative argument counts as 0
    // corpses.
    SetDeadAnts(rt::SaturatingAdd(playerColony.deadWorkerAnts, playerColony.deadSoldierAnts));
    NotifyUI();
}

void PlayerColonyController::SetDeadSoldierAnts(int v) {
    playerColony.deadSoldierAnts = std::max(v, 0);
    SetDeadAnts(rt::SaturatingAdd(playerColony.deadWorkerAnts, playerColony.deadSoldierAnts));
    NotifyUI();
}

void PlayerColonyController::SetDeadAnts(int v) {
    // Needs the old deadAnts, so it must come before the field is overwritten below. Going from 5
    // to 7 adds 2 to totaldead; dropping back to 0 adds nothing. The sum is made in long long and
    // capped at the largest int.
    if (v > playerColony.deadAnts) {
        const long long increase = static_cast<long long>(v) - playerColony.deadAnts;
        playerColony.totaldead = static_cast<int>(std::min<long long>(playerColony.totaldead + increase, std::numeric_limits<int>::max()));
    }
    playerColony.deadAnts = v;
    NotifyUI();
    if (playerColony.deadAnts >= 1) RequestTutorial("dead");
}

void PlayerColonyController::SetTotaldead(int v) {
    playerColony.totaldead = v;
    NotifyUI();
}

void PlayerColonyController::SetNestHealth(int v) {
    playerColony.nestHealth = rt::Clamp(v, 0, 100);
    NotifyUI();
    // Tests the clamped value, and 80 itself already asks for the screen.
    if (playerColony.nestHealth <= 80) RequestTutorial("health");
}

void PlayerColonyController::SetNestHealthFactor(double v) {
    playerColony.nestHealthFactor = v;
    NotifyUI();
}

void PlayerColonyController::SetYearCounter(int v) {
    playerColony.yearCounter = v;
    NotifyUI();
}

int PlayerColonyController::CarbonMax() const { return Scaled(playerColony.nestHealthFactor, playerColony.carbonMax); }
int PlayerColonyController::ProteinMax() const { return Scaled(playerColony.nestHealthFactor, playerColony.proteinMax); }
int PlayerColonyController::ConstructionMaterialMax() const {
    return Scaled(playerColony.nestHealthFactor, playerColony.constructionMaterialMax);
}
int PlayerColonyController::WorkerMax() const {
    return ScaledFree(playerColony.nestHealthFactor, playerColony.workerMax, playerColony.deadWorkerAnts);
}
int PlayerColonyController::SoldierMax() const {
    return ScaledFree(playerColony.nestHealthFactor, playerColony.soldierMax, playerColony.deadSoldierAnts);
}

// Moves the unscaled field: at factor 0.5 a change of 20 shifts what CarbonMax returns by 10. The
// other Change methods work the same way on their own fields.
void PlayerColonyController::ChangeCarbonMax(int change) {
    playerColony.carbonMax = rt::SaturatingAdd(playerColony.carbonMax, change);
    NotifyUI();
}
void PlayerColonyController::ChangeProteinMax(int change) {
    playerColony.proteinMax = rt::SaturatingAdd(playerColony.proteinMax, change);
    NotifyUI();
}
void PlayerColonyController::ChangeConstructionMaterialMax(int change) {
    playerColony.constructionMaterialMax = rt::SaturatingAdd(playerColony.constructionMaterialMax, change);
    NotifyUI();
}
void PlayerColonyController::ChangeWorkerMax(int change) {
    playerColony.workerMax = rt::SaturatingAdd(playerColony.workerMax, change);
    NotifyUI();
}
void PlayerColonyController::ChangeSoldierMax(int change) {
    playerColony.soldierMax = rt::SaturatingAdd(playerColony.soldierMax, change);
    NotifyUI();
}

} // namespace myrmica
