#pragma once
#include <cstdint>

#include "runtime/Component.h"

namespace myrmica {

// A drone shown above the nest while the swarm leaves: the waypoint it heads for, and whether
// it walks the ground lane or flies.
class DroneMovement : public rt::Component {
public:
    std::int32_t targetIndex = 0;
    bool useslowerwaypoints = true;
};

} // namespace myrmica
