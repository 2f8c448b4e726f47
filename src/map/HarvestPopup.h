#pragma once
#include <string>

#include "core/ButtonModel.h"
#include "map/MapMenu.h"

namespace myrmica {

// Sends workers to harvest a tile, with an estimate of the turns the harvest takes. The outpost
// pop-up uses it as its worker chooser.
class HarvestPopup : public MapMenu {
public:
    ButtonModel minusButton;
    ButtonModel plusButton;
    std::string amountofWorkers;
    int selectedAmountOfWorkers = 10;
    std::string textTurnsUntilDone;
    ButtonModel sendWorkersButton;
    float sendWorkersFontSize = 30.f;

    void Setup() override;
    void PlusWasPressed();
    void Plus10();
    void MinusWasPressed();
    void Minus10();
    void GetTurnsUntilFinished();
    // 0 sends the workers, 1 cancels.
    void ButtonPress(int decision);

    bool Call(std::string_view operation, std::optional<int> number) override;

private:
    void ShowAmount();
    int ColonyWorkers();
};

} // namespace myrmica
