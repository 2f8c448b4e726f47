#pragma once
#include "nest/RoomType.h"

namespace myrmica {

// What starting a room of a kind takes from the colony, all in: every kind takes 10 workers
// and 10 material; some take more material and other goods on top.
struct RoomCost {
    int workers = 10;
    int material = 10;
    int mushrooms = 0;
    int lice = 0;
    int soldiers = 0;
    int carbon = 0;
    int protein = 0;

    static RoomCost Of(RoomType kind);

    bool operator==(const RoomCost&) const = default;
};

} // namespace myrmica
