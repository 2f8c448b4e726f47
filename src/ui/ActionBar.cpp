/*
 * Offers the bar's buttons to the UI dump and to presses by name; each string repeats its field's
 * name and must change along with it.
 */
#include "ui/ActionBar.h"

namespace myrmica {

std::vector<NamedControl> ActionBar::Controls() const {
    return {
        {"layEggButton", ObjectOf(layEggButton)},         {"maintenanceButton", ObjectOf(maintenanceButton)},
        {"dronePanelButton", ObjectOf(dronePanelButton)}, {"cullButton", ObjectOf(cullButton)},
        {"languageButton", ObjectOf(languageButton)},     {"nextTurnButton", ObjectOf(nextTurnButton)},
        {"gameMenuButton", ObjectOf(gameMenuButton)},
    };
}

} // namespace myrmica
