#pragma once
#include "runtime/Vector.h"

namespace rt {

enum class PointerPhase { Down, Move, Up, Cancel };

// One finger (or the mouse, finger 0) going down, moving, lifting or being lost, at a screen
// position (window pixels, y downward from the top-left) and a time in seconds.
struct PointerEvent {
    int finger = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;
    double time = 0.0;
};

} // namespace rt
