#pragma once
#include <vector>

#include "runtime/Vector.h"
#include "runtime/render/Picture.h"

namespace myrmica::app {

// Outlines of the box-filling picture shapes (rectangle, rounded rectangle, ellipse, hexagon)
// as point lists around the origin. Curves get enough points for their size on screen.
class ShapeOutline {
public:
    // Whether the kind is one of the box shapes below.
    static bool IsBoxShape(rt::Picture::Kind kind);
    // The shape filling a box of `size` centred on the origin; `pixelsPerUnit` sets the
    // smoothness, `yUp` the direction of y (world space up, canvas space down). Clockwise on
    // screen either way after the y direction is applied.
    static void Of(const rt::Picture& picture, rt::Vec2 size, float pixelsPerUnit, bool yUp, std::vector<rt::Vec2>& out);
    static void RoundedRect(rt::Vec2 size, float radius, float pixelsPerUnit, std::vector<rt::Vec2>& out);
    static void Ellipse(rt::Vec2 size, float pixelsPerUnit, std::vector<rt::Vec2>& out);
    static void Hexagon(rt::Vec2 size, bool pointyTop, std::vector<rt::Vec2>& out);
};

} // namespace myrmica::app
