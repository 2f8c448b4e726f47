#pragma once
#include "core/ControlSource.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"

namespace myrmica {

// The nest screen's controls that GUILink does not hold: along the bottom laying an egg, the
// maintenance, drone and cull panels, the language choice and the next turn; at the top right
// the game menu.
class ActionBar : public rt::Component, public ControlSource {
public:
    rt::Weak<rt::Button> layEggButton;
    rt::Weak<rt::Button> maintenanceButton;
    rt::Weak<rt::Button> dronePanelButton;
    rt::Weak<rt::Button> cullButton;
    rt::Weak<rt::Button> languageButton;
    rt::Weak<rt::Button> nextTurnButton;
    rt::Weak<rt::Button> gameMenuButton;

    std::vector<NamedControl> Controls() const override;
};

} // namespace myrmica
