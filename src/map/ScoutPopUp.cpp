/*
 * Lets the player choose a scouting group and queues it for the map logic. Setup derives the
 * starting number and the button states from the colony's free workers, plus and minus adjust
 * them, and ButtonPress sends the group or cancels. ShowAmount must follow each change of the
 * number, because MinusWasPressed reads it back from the label.
 */
#include "map/ScoutPopUp.h"

#include <algorithm>

#include "core/LabelNumber.h"
#include "core/PlayerColonyController.h"
#include "map/Constants/GameColors.h"
#include "map/GridBuilder.h"
#include "map/MapLogic.h"
#include "map/Tile.h"
#include "runtime/Scene.h"

namespace myrmica {

// Without a grid the base gets a null tile, and ButtonPress then only closes the menu.
void ScoutPopUp::PrepareMenu(Tile*) {
    GridBuilder* grid = GridBuilder::instance(scene());
    MapMenu::PrepareMenu(grid ? grid->startTile.get() : nullptr);
}

void ScoutPopUp::EnableScoutButton() {
    if (rt::SceneObject* button = scoutButton.get()) button->SetActive(PlayerColonyController::Instance(scene())->ScoutRoom());
}

void ScoutPopUp::ShowAmount() {
    amountofWorkers = std::to_string(selectedAmountOfWorkers);
    text_accuracy = std::to_string(selectedAmountOfWorkers * 10) + "%";
}

void ScoutPopUp::Setup() {
    const int workers = PlayerColonyController::Instance(scene())->WorkerAnts();
    sendWorkersButton = workers <= 0 ? ButtonModel{false, "Button/NotEnoughWorkers"} : ButtonModel{true, "Button/Send"};
    // Starts at 5 or at the workers available: 8 give 5 with plus enabled, 3 give 3 with plus
    // disabled. With 0 workers the label still says 1, but the send button is off.
    selectedAmountOfWorkers = std::min(workers, 5);
    if (workers < 2) {
        selectedAmountOfWorkers = 1;
        minusButton.interactable = false;
    } else {
        minusButton.interactable = true;
    }
    plusButton.interactable = selectedAmountOfWorkers < workers;
    ShowAmount();
}

void ScoutPopUp::PlusWasPressed() {
    const int workers = PlayerColonyController::Instance(scene())->WorkerAnts();
    ++selectedAmountOfWorkers;
    minusButton.interactable = true;
    // Tested after the increment: reaching 9 keeps plus enabled if there are at least 10 workers,
    // reaching 10 turns it off.
    plusButton.interactable = selectedAmountOfWorkers <= 9 && workers >= selectedAmountOfWorkers + 1;
    ShowAmount();
}

void ScoutPopUp::MinusWasPressed() {
    selectedAmountOfWorkers = LabelNumber(amountofWorkers) - 1;
    plusButton.interactable = true;
    minusButton.interactable = selectedAmountOfWorkers > 1;
    ShowAmount();
}

void ScoutPopUp::ButtonPress(int decision) {
    Tile* home = currentTile();
    if (home && decision == 0) {
        home->EnableAntSprite("Workers");
        // The group waits in the map logic's list, while its workers leave the colony's count at
        // once.
        MapLogic::Instance(scene())->scoutingGroups.push_back(selectedAmountOfWorkers);
        PlayerColonyController* colony = PlayerColonyController::Instance(scene());
        colony->SetWorkerAnts(colony->WorkerAnts() - selectedAmountOfWorkers);
        scene().log().Message("Scouting with " + std::to_string(selectedAmountOfWorkers) + " workers");
    } else if (home && decision == 1) {
        home->SetBorderColor(Constants::GameColors::AntColor);
    }
    CloseMenu();
}

bool ScoutPopUp::Call(std::string_view operation, std::optional<int> number) {
    static const MapOperation<ScoutPopUp> kOperations[] = {
        {"ButtonPress", true, [](ScoutPopUp& p, int n) { p.ButtonPress(n); }},
        {"PlusWasPressed", false, [](ScoutPopUp& p, int) { p.PlusWasPressed(); }},
        {"MinusWasPressed", false, [](ScoutPopUp& p, int) { p.MinusWasPressed(); }},
    };
    return RunMapOperation(*this, kOperations, operation, number) || MapMenu::Call(operation, number);
}

} // namespace myrmica
