#pragma once
#include "runtime/Vector.h"

namespace rt {

// Local placement of a scene object relative to its parent.
struct Transform {
    Vec3 localPosition{};
    Vec3 localEulerAngles{}; // degrees
    Vec3 localScale{1, 1, 1};
};

} // namespace rt
