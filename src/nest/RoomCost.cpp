/*
 * Looks up a room kind's cost; fields a case leaves out keep the struct's defaults, so a nursery
 * still takes 10 workers besides its material, carbon and protein.
 */
#include "nest/RoomCost.h"

namespace myrmica {

RoomCost RoomCost::Of(RoomType kind) {
    switch (kind) {
    case RoomType::dronebarracks: return {.material = 40};
    case RoomType::mushroomfarm: return {.material = 30, .mushrooms = 5};
    case RoomType::licefarm: return {.material = 30, .lice = 5};
    case RoomType::guardpost: return {.material = 20, .soldiers = 5};
    case RoomType::scouts: return {.material = 20};
    case RoomType::nursery: return {.material = 20, .carbon = 20, .protein = 20};
    default: return {};
    }
}

} // namespace myrmica
