/*
 * Lets the player choose how many workers harvest the current tile and sends them off. Setup picks
 * a starting number from the colony's workers, the plus and minus methods change it, and
 * ButtonPress carries out or cancels the order. Changes end in ShowAmount, which renews label and
 * estimate; MinusWasPressed counts down from that label, so the two must stay in step.
 */
#include "map/HarvestPopup.h"

#include <algorithm>

#include "core/LabelNumber.h"
#include "core/PlayerColonyController.h"
#include "core/Terms.h"
#include "map/Constants/GameColors.h"
#include "map/Tile.h"
#include "runtime/Scene.h"
#include "services/GameAnalytics.h"

namespace myrmica {

int HarvestPopup::ColonyWorkers() { return PlayerColonyController::Instance(scene())->WorkerAnts(); }

void HarvestPopup::ShowAmount() {
    amountofWorkers = std::to_string(selectedAmountOfWorkers);
    GetTurnsUntilFinished();
}

void HarvestPopup::Setup() {
    const int workers = ColonyWorkers();
    if (workers <= 0) {
        sendWorkersButton = {false, "Button/NotEnoughWorkers"};
        sendWorkersFontSize = 24.f;
    } else {
        sendWorkersButton = {true, "Button/Harvest"};
        sendWorkersFontSize = 30.f;
    }
    // With 25 workers the choice starts at 10; with 6 it starts at 6 and plus is off. With fewer
    // than two it starts at 0.
    selectedAmountOfWorkers = std::min(workers, 10);
    if (workers < 2) {
        minusButton.interactable = false;
        selectedAmountOfWorkers = 0;
    } else {
        minusButton.interactable = true;
    }
    plusButton.interactable = selectedAmountOfWorkers < workers;
    ShowAmount();
}

// Has no upper limit of its own and relies on the button being off at the maximum: going from 11
// to 12 of 12 workers switches it off.
void HarvestPopup::PlusWasPressed() {
    ++selectedAmountOfWorkers;
    minusButton.interactable = true;
    plusButton.interactable = ColonyWorkers() >= selectedAmountOfWorkers + 1;
    ShowAmount();
}

void HarvestPopup::Plus10() {
    // Capped here because a long press also arrives while the button is disabled: 15 of 22 becomes
    // 22.
    selectedAmountOfWorkers = std::min(selectedAmountOfWorkers + 10, ColonyWorkers());
    plusButton.interactable = ColonyWorkers() >= selectedAmountOfWorkers + 1;
    ShowAmount();
}

void HarvestPopup::MinusWasPressed() {
    selectedAmountOfWorkers = LabelNumber(amountofWorkers) - 1;
    plusButton.interactable = true;
    minusButton.interactable = selectedAmountOfWorkers > 1;
    ShowAmount();
}

void HarvestPopup::Minus10() {
    selectedAmountOfWorkers -= 10;
    // Stepping down stops at one worker: 12 becomes 2, and 10 becomes 1 instead of 0.
    if (selectedAmountOfWorkers <= 0) selectedAmountOfWorkers = 1;
    minusButton.interactable = selectedAmountOfWorkers > 1;
    ShowAmount();
}

void HarvestPopup::GetTurnsUntilFinished() {
    const Tile* t = currentTile();
    if (!t) {
        if (auto* analytics = GameAnalytics::Instance(scene())) analytics->HarvestPopupError();
        return;
    }
    // Also keeps the division below from dividing by zero.
    if (selectedAmountOfWorkers <= 0) {
        textTurnsUntilDone = std::string("X");
        return;
    }
    // Summed in 64 bits so that the three amounts cannot overflow. The division rounds up, as a
    // last partial load still takes a turn: 25 units with 10 workers give (25 + 9) / 10 = 3.
    const long long units = static_cast<long long>(t->TileContentCarbon()) + t->TileContentProt() + t->TileContentMaterial();
    textTurnsUntilDone = std::to_string((units + selectedAmountOfWorkers - 1) / selectedAmountOfWorkers);
}

void HarvestPopup::ButtonPress(int decision) {
    Tile* t = currentTile();
    if (t && decision == 0) {
        t->SetBorderColor(Constants::GameColors::Yellow);
        t->SetWorkersOnTile(selectedAmountOfWorkers);
        PlayerColonyController* colony = PlayerColonyController::Instance(scene());
        // The workers leave the colony's count by the same number that was put on the tile.
        colony->SetWorkerAnts(colony->WorkerAnts() - selectedAmountOfWorkers);
        t->SetTileState(TileState::Harvesting);
        t->TriggerTileTextChange(Term(scene(), "Tile/Harvesting"), 0);
        t->EnableAntSprite("Workers");
        scene().log().Message("Harvesting tile " + t->name() + " with " + std::to_string(selectedAmountOfWorkers) + " workers");
    } else if (t && decision == 1) {
        t->SetBorderColor(Constants::GameColors::AntColor);
    }
    // The menu closes on any decision, also when there is no tile.
    CloseMenu();
}

bool HarvestPopup::Call(std::string_view operation, std::optional<int> number) {
    static const MapOperation<HarvestPopup> kOperations[] = {
        {"ButtonPress", true, [](HarvestPopup& p, int n) { p.ButtonPress(n); }},
        {"PlusWasPressed", false, [](HarvestPopup& p, int) { p.PlusWasPressed(); }},
        {"MinusWasPressed", false, [](HarvestPopup& p, int) { p.MinusWasPressed(); }},
        {"Plus10", false, [](HarvestPopup& p, int) { p.Plus10(); }},
        {"Minus10", false, [](HarvestPopup& p, int) { p.Minus10(); }},
    };
    // The pop-up's own operations are tried first; what they do not handle goes to the base menu.
    return RunMapOperation(*this, kOperations, operation, number) || MapMenu::Call(operation, number);
}

} // namespace myrmica
