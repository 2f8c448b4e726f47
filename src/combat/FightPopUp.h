#pragma once
#include <string>

#include "core/ButtonModel.h"
#include "core/Hooks/ErrorPopUp.h"
#include "core/SceneHook.h"
#include "map/MapMenu.h"

namespace myrmica {

// The fight preparation menu: the player picks how many soldiers (in fives) go to fight the
// insects of a tile and sees the outcome band for that number. The soldiers leave at once; the
// fight is played one turn later on the live fight screen.
class FightPopUp : public MapMenu {
public:
    static constexpr int kStep = 5;
    // The send control's caption size with soldiers enough; the refusal's longer text is smaller.
    static constexpr float kFullSendFontSize = 30.f;

    ButtonModel minusButton;
    ButtonModel plusButton;
    std::string amountofSoldiers;
    int selectedAmountOfSoldiers = kStep;
    int chanceOfWinning = 0; // kept for the record; the band is computed afresh
    std::string kill_textchanceOfWinning;
    float attack_outcome = 0.5f; // the strength share on the outcome slider
    ButtonModel sendSoldiersButton;
    float sendSoldiersFontSize = kFullSendFontSize;
    SceneHook<ErrorPopUp> errorPopUp;

    void Setup() override;
    void PlusWasPressed();
    void MinusWasPressed();
    // 0 sends the soldiers, 1 cancels; any other value only closes.
    void ButtonPress(int decision);

private:
    void ShowAmount();
    // The share and band for the chosen number.
    void ShowOutcome();
    int ColonySoldiers();
};

} // namespace myrmica
