#pragma once
#include "runtime/Vector.h"

namespace rt {

// An axis-aligned rectangle: top-left corner and size. In canvas and screen space y grows
// downward, so (x, y) is the top-left corner and y + height the bottom edge.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    // Edges included, so that neighbouring rects share their border.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace rt
