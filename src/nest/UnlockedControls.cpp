/*
 * Starts from the defaults and switches on only what the placed kind brings; dronesLeaving matters
 * for a drone barracks alone, and kinds not named here keep the defaults.
 */
#include "nest/UnlockedControls.h"

namespace myrmica {

UnlockedControls UnlockedControls::For(RoomType type, bool dronesLeaving) {
    UnlockedControls c;
    if (type == RoomType::dronebarracks) {
        c.showHatchDrone = true;
        c.showReleaseDrone = true;
        if (dronesLeaving) {
            c.droneControlsInteractable = false;
            c.releaseDroneText = "Drones leaving...";
        }
    } else if (type == RoomType::soldierbarracks) {
        c.showHatchSoldiers = true;
    }
    return c;
}

} // namespace myrmica
