#pragma once
#include <string>

#include "core/ButtonModel.h"
#include "map/MapMenu.h"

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
    ButtonModel sendWorkersButton;

    // Works on the home tile, whatever tile it is given.
    void PrepareMenu(Tile* clickedTile) override;
    void Setup() override;
    void PlusWasPressed();
    void MinusWasPressed();
    // 0 sends the group, 1 cancels.
    void ButtonPress(int decision);

private:
    void ShowAmount();
};

} // namespace myrmica
