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
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The overlap of both; empty (zero size) when they do not overlap.
    Rect Intersect(const Rect& o) const {
        const float x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
        const float x1 = xMax() < o.xMax() ? xMax() : o.xMax(), y1 = yMax() < o.yMax() ? yMax() : o.yMax();
        if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace rt
