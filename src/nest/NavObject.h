#pragma once
#include <vector>

#include "nest/Direction.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"

namespace myrmica {

class NavPointManager;

// One trip from a room into a linked room: out of this room's exit, then in to the other
// room's centre.
struct NavObject {
    std::vector<rt::Vec3> outboundWaypoints;
    std::vector<rt::Vec3> inboundWaypoints;
    rt::Weak<NavPointManager> nextBase;
    Direction currentDirection = Direction::notANeighbor;
};

} // namespace myrmica
