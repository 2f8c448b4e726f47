/*
 * Runs the pop-up in which the player chooses how many soldiers to send against a tile's insects.
 * Setup puts the controls into their first state, the plus and minus handlers move the selection
 * by kStep and refresh the forecast, and ButtonPress carries out the choice. The selection, its
 * label and the two step buttons have to change together, since the handlers trust the buttons to
 * keep the amount in range.
 */
#include "combat/FightPopUp.h"

#include "combat/FightStrength.h"
#include "combat/OutcomeBands.h"
#include "core/LabelNumber.h"
#include "core/PlayerColonyController.h"
#include "map/Constants/GameColors.h"
#include "map/Tile.h"
#include "runtime/Scene.h"
#include "services/GameAnalytics.h"

namespace myrmica {

namespace {
// The error pop-up's index for missing soldiers.
constexpr int kSoldiersError = 4;
} // namespace

int FightPopUp::ColonySoldiers() { return PlayerColonyController::Instance(scene())->SoldierAnts(); }

void FightPopUp::ShowAmount() { amountofSoldiers = std::to_string(selectedAmountOfSoldiers); }

// Weighs the selected soldiers, at the colony's current strength, against the tile's insects. The
// share is stored first because the chance text is chosen from it. Without a tile the former
// values stay and the error is only reported.
void FightPopUp::ShowOutcome() {
    const Tile* t = currentTile();
    if (!t) {
        if (auto* analytics = GameAnalytics::Instance(scene())) analytics->FightPopupError();
        return;
    }
    const int strength = PlayerColonyController::Instance(scene())->SoldierStrength();
    attack_outcome = FightStrength::Share(FightStrength::Player(selectedAmountOfSoldiers, strength),
                                          FightStrength::Insects(t->EnemyDifficulty(), t->EnemyCount()));
    kill_textchanceOfWinning = OutcomeBands::Text(scene(), attack_outcome);
}

void FightPopUp::Setup() {
    Tile* t = currentTile();
    // -1 marks a tile that has no random factor yet. One that is already set is kept, so opening
    // the pop-up again does not roll anew.
    if (t && t->RandomFactor() == -1) t->SetRandomFactor(scene().random().Between(0, 19));
    const int soldiers = ColonySoldiers();
    const bool enough = soldiers >= kStep;
    if (enough) {
        sendSoldiersButton = {true, "Button/Fight"};
        sendSoldiersFontSize = kFullSendFontSize;
    } else {
        sendSoldiersButton = {false, "Button/NotenoughSoldiers"};
        sendSoldiersFontSize = 24.f;
    }
    // The selection starts at one step even when the colony has fewer soldiers. The label is then
    // overwritten below with the real number, while ButtonPress still compares against the full
    // step and refuses.
    selectedAmountOfSoldiers = kStep;
    ShowAmount();
    minusButton.interactable = false;
    attack_outcome = 0.5f;
    plusButton.interactable = soldiers > 9;
    if (enough) {
        ShowOutcome();
    } else {
        amountofSoldiers = std::to_string(soldiers);
        kill_textchanceOfWinning = OutcomeBands::NotEnoughSoldiers(scene());
    }
}

void FightPopUp::PlusWasPressed() {
    selectedAmountOfSoldiers += kStep;
    ShowAmount();
    minusButton.interactable = true;
    // Plus stays on only while the colony can fill one more whole step beyond the new selection.
    plusButton.interactable = ColonySoldiers() >= selectedAmountOfSoldiers + kStep;
    ShowOutcome();
}

void FightPopUp::MinusWasPressed() {
    // The amount is read back from the label, so the label must hold the current selection
    // whenever minus can be pressed; ShowAmount sees to that after each step.
    selectedAmountOfSoldiers = LabelNumber(amountofSoldiers) - kStep;
    ShowAmount();
    plusButton.interactable = true;
    minusButton.interactable = selectedAmountOfSoldiers > kStep;
    ShowOutcome();
}

// Decision 0 sends the soldiers and 1 only sets the tile's border colour; both then close the
// menu, as does any other value or a missing tile.
void FightPopUp::ButtonPress(int decision) {
    Tile* t = currentTile();
    if (t && decision == 0) {
        PlayerColonyController* colony = PlayerColonyController::Instance(scene());
        // The send control is off without enough soldiers; an order given anyway is refused
        // the way every order is, and nothing leaves.
        if (colony->SoldierAnts() < selectedAmountOfSoldiers || selectedAmountOfSoldiers <= 0) {
            if (ErrorPopUp* error = errorPopUp.Get(scene())) error->ShowErrorMessage(kSoldiersError);
            // Leaves before CloseMenu, so a refused order changes neither tile nor colony and this
            // pop-up is not closed here.
            return;
        }
        t->SetBorderColor(Constants::GameColors::SelectedTile);
        t->SetSoldiersOnTile(selectedAmountOfSoldiers);
        scene().log().Message("selected amount: " + std::to_string(selectedAmountOfSoldiers));
        // The number deducted is read from the tile, so the soldiers must be placed there first.
        colony->SetSoldierAnts(colony->SoldierAnts() - t->SoldiersOnTile());
        t->EnableAntSprite("Soldiers");
        t->SetTileState(TileState::Fighting);
        scene().log().Message("Started fight on " + t->name());
    } else if (t && decision == 1) {
        t->SetBorderColor(Constants::GameColors::AntColor);
    }
    CloseMenu();
}

} // namespace myrmica
