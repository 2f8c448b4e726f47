#pragma once
#include <vector>

#include "runtime/Vector.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Rect.h"

namespace myrmica::app {

// Cuts a UI picture down to its fill amount: horizontal fills grow from the left edge of the
// box, vertical ones from the bottom, radial ones clockwise from twelve o'clock around the
// box centre. Works on canvas or window space (y down).
class FillClipper {
public:
    // Keeps the filled part of `outline`, a shape inside `box` that is star-shaped around the
    // box centre. `center` receives a point the result is star-shaped around (for a fan).
    // Returns false when nothing is left to draw.
    static bool Apply(rt::Image::FillMethod method, float amount, const rt::Rect& box, std::vector<rt::Vec2>& outline, rt::Vec2& center);

    // Keeps the part of a convex polygon where (p - point) . normal <= 0.
    static void ClipHalfPlane(std::vector<rt::Vec2>& polygon, rt::Vec2 point, rt::Vec2 normal);
    // The part of a star-shaped outline swept clockwise from twelve o'clock by `fraction` of a
    // full turn around `center`; the result starts with the centre.
    static void Wedge(std::vector<rt::Vec2>& outline, rt::Vec2 center, float fraction);
};

} // namespace myrmica::app
