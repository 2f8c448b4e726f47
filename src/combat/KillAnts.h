#pragma once
#include "core/ButtonModel.h"
#include "runtime/Component.h"

namespace myrmica {

// The cull panel: the player removes single ants from the colony, one press each. Killing the
// queen ends the game. The buttons follow what the colony has whenever the panel is shown and
// after every kill.
class KillAnts : public rt::Component {
public:
    enum Kind : int { Worker = 0, Soldier = 1, Drone = 2, Larva = 3, Queen = 4 };

    ButtonModel killWorker;
    ButtonModel killSoldier;
    ButtonModel killDrone;
    ButtonModel killLarva;
    ButtonModel killQueen;

    // 0 worker, 1 soldier, 2 drone, 3 larva, 4 queen. A kind whose button is disabled (nothing
    // of it to kill) and any other value change nothing.
    void Kill(int type);
    void RefreshButtons();
    // Whether the colony has one of the kind to kill now (the button's state when shown).
    bool CanKill(int type) const;

protected:
    void OnEnable() override { RefreshButtons(); }
};

} // namespace myrmica
