#pragma once
#include <cstdint>

namespace myrmica {

// Direction from one nest cell to another; 0 to 3 are also the slots of a navigation node's
// link table.
enum class Direction : std::int32_t {
    isUp = 0,
    isRight = 1,
    isDown = 2,
    isLeft = 3,
    notANeighbor = 4,
};

} // namespace myrmica
