#pragma once
#include <string>

#include "core/ButtonModel.h"
#include "map/MapMenu.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

// Sends a group of 1 to 10 workers scouting from home; a group of n finds a hidden food tile
// with n x 10 % accuracy at the next turn.
class ScoutPopUp : public MapMenu {
public:
    ButtonModel minusButton;
    ButtonModel plusButton;
    std::string amountofWorkers;
    int selectedAmountOfWorkers = 5;
    std::string text_accuracy;
    // The map control that opens this pop-up.
    rt::Weak<rt::SceneObject> scoutButton;
    ButtonModel sendWorkersButton;

    // Works on the home tile, whatever tile it is given.
    void PrepareMenu(Tile* clickedTile) override;
    void Setup() override;
    // The scout control shows while the colony has a scout room.
    void EnableScoutButton();
    void PlusWasPressed();
    void MinusWasPressed();
    // 0 sends the group, 1 cancels.
    void ButtonPress(int decision);

    bool Call(std::string_view operation, std::optional<int> number) override;

private:
    void ShowAmount();
};

} // namespace myrmica
