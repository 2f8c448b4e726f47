/*
 * Picks the interior picture that belongs to a room type from the fields of the same object.
 */
#include "nest/Hooks/RoomControls.h"

namespace myrmica {

// The result points into this object, so it must not outlive it, and it shows later changes to the
// field.
const rt::Picture* RoomControls::InteriorFor(RoomType type) const {
    switch (type) {
    case RoomType::workerbarracks: return &int_workers;
    case RoomType::soldierbarracks: return &int_soldiers;
    case RoomType::foodstorage: return &int_food;
    case RoomType::dronebarracks: return &int_drones;
    case RoomType::cemetery: return &int_cemetary;
    case RoomType::materialstorage: return &int_material;
    case RoomType::mushroomfarm: return &int_mush;
    case RoomType::licefarm: return &int_lice;
    case RoomType::maintenance: return &int_mainten;
    case RoomType::guardpost: return &int_guard;
    case RoomType::queen: return &int_queen;
    case RoomType::nursery: return &int_nursery;
    case RoomType::scouts: return &int_scouts;
    // Callers have to check for nullptr before they use the picture.
    default: return nullptr;
    }
}

} // namespace myrmica
