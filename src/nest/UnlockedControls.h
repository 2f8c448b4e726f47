#pragma once
#include <string>

#include "nest/RoomType.h"

namespace myrmica {

// What placing a room does to the nest screen's brood and drone controls
// (GUILink.UnlockButtons): a drone barracks shows the hatch-drone and release-drones controls,
// a soldier barracks the hatch-soldiers control. While drones are leaving, the two drone
// controls come up unusable and the release control says so.
struct UnlockedControls {
    bool showHatchDrone = false;
    bool showReleaseDrone = false;
    bool showHatchSoldiers = false;
    // Whether the two drone controls may be pressed.
    bool droneControlsInteractable = true;
    // The release control's new text; empty leaves it alone.
    std::string releaseDroneText;

    static UnlockedControls For(RoomType type, bool dronesLeaving);

    bool operator==(const UnlockedControls&) const = default;
};

} // namespace myrmica
