#pragma once
#include "runtime/Vector.h"

namespace rt {

// One recognised gesture, in screen pixels (y downward).
//  - Tap: a short press that did not move; position where it went down.
//  - LongPress: a finger held still past the long-press time, reported once while it is
//    still down (its release is then no tap).
//  - Swipe: a finger (touchCount 1) or two fingers moving together (touchCount 2); delta is
//    the movement since the previous Swipe of this press (of the two fingers' midpoint).
//  - Pinch: two fingers moving apart or together; pinchDelta is the change of their distance
//    since the previous Pinch (positive: apart) and pinchScale the ratio of the distances.
struct Gesture {
    enum class Kind { Tap, LongPress, Swipe, Pinch };

    Kind kind = Kind::Tap;
    int touchCount = 1;
    Vec2 position;          // the finger, or the two fingers' midpoint
    Vec2 delta;             // Swipe only
    float pinchDelta = 0.f; // Pinch only
    float pinchScale = 1.f; // Pinch only
    double time = 0.0;
    int finger = 0; // the finger of a one-finger gesture
};

} // namespace rt
