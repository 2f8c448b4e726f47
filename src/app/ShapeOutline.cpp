/*
 * Builds the point lists for box-filling shapes, centred on the origin. Of picks the builder by
 * kind and then adapts the result to the direction of y; the builders themselves work with y down
 * and run clockwise on screen. They append to the list without clearing it, which Of does for its
 * callers. Curves are divided by their length in pixels, so a larger scale gives more points.
 */
#include "app/ShapeOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace myrmica::app {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// The aimed length of one piece of a curve, in pixels; a larger value gives coarser curves and
// fewer points.
constexpr float kPixelsPerSegment = 4.f;
} // namespace

bool ShapeOutline::IsBoxShape(rt::Picture::Kind kind) {
    using K = rt::Picture::Kind;
    return kind == K::Rect || kind == K::RoundedRect || kind == K::Ellipse || kind == K::Hexagon;
}

void ShapeOutline::Of(const rt::Picture& picture, rt::Vec2 size, float pixelsPerUnit, bool yUp, std::vector<rt::Vec2>& out) {
    out.clear();
    switch (picture.kind) {
    case rt::Picture::Kind::Rect: RoundedRect(size, 0.f, pixelsPerUnit, out); break;
    case rt::Picture::Kind::RoundedRect: RoundedRect(size, picture.cornerRadius, pixelsPerUnit, out); break;
    case rt::Picture::Kind::Ellipse: Ellipse(size, pixelsPerUnit, out); break;
    case rt::Picture::Kind::Hexagon: Hexagon(size, picture.pointyTop, out); break;
    // Any other kind leaves the list empty.
    default: return;
    }
    if (yUp) {
        // Mirror y and reverse, so the outline still runs clockwise once projected.
        for (rt::Vec2& p : out) p.y = -p.y;
        std::reverse(out.begin(), out.end());
    }
}

void ShapeOutline::RoundedRect(rt::Vec2 size, float radius, float pixelsPerUnit, std::vector<rt::Vec2>& out) {
    const float hw = size.x * 0.5f, hh = size.y * 0.5f;
    // A radius over half the shorter side would make the corners overlap: a 100 by 40 box asked
    // for 30 gets 20, which makes its short ends half circles.
    radius = std::clamp(radius, 0.f, std::min(hw, hh));
    // Rounding under half a pixel would not show, so four points do. The test is in pixels, so the
    // same box can turn round when enlarged.
    if (radius * pixelsPerUnit < 0.5f) {
        out.insert(out.end(), {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}});
        return;
    }
    // A quarter circle's length over the piece length: radius 20 at one pixel per unit gives 31.4
    // / 4, cut to 7 steps, thus 8 points a corner and 32 in all.
    const int steps = std::clamp(static_cast<int>(0.5f * kPi * radius * pixelsPerUnit / kPixelsPerSegment), 2, 24);
    const rt::Vec2 centers[4] = {
        {hw - radius, -hh + radius}, {hw - radius, hh - radius}, {-hw + radius, hh - radius}, {-hw + radius, -hh + radius}};
    // y down: the top-right corner spans -90..0 degrees, then bottom-right, bottom-left, top-left.
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -0.5f * kPi + static_cast<float>(corner) * 0.5f * kPi;
        // Includes both ends of the arc; the straight sides arise between one corner's last point
        // and the next one's first.
        for (int s = 0; s <= steps; ++s) {
            const float a = start + 0.5f * kPi * static_cast<float>(s) / static_cast<float>(steps);
            out.push_back({centers[corner].x + radius * std::cos(a), centers[corner].y + radius * std::sin(a)});
        }
    }
}

void ShapeOutline::Ellipse(rt::Vec2 size, float pixelsPerUnit, std::vector<rt::Vec2>& out) {
    const float rx = size.x * 0.5f, ry = size.y * 0.5f;
    // Approximates the circumference by the mean radius, exact for a circle. A 100 by 60 ellipse
    // at one pixel per unit gives 251 pixels and 62 sides.
    const float circumference = kPi * (rx + ry) * pixelsPerUnit;
    const int sides = std::clamp(static_cast<int>(circumference / kPixelsPerSegment), 12, 128);
    // Starts at the top and stops before the full turn, so the first point is not repeated.
    for (int i = 0; i < sides; ++i) {
        const float a = -0.5f * kPi + 2.f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        out.push_back({rx * std::cos(a), ry * std::sin(a)});
    }
}

void ShapeOutline::Hexagon(rt::Vec2 size, bool pointyTop, std::vector<rt::Vec2>& out) {
    const float hw = size.x * 0.5f, hh = size.y * 0.5f;
    // The points touch all four sides of the box, so the hexagon is stretched with it and is
    // regular only at the right proportions.
    if (pointyTop) out.insert(out.end(), {{0, -hh}, {hw, -hh * 0.5f}, {hw, hh * 0.5f}, {0, hh}, {-hw, hh * 0.5f}, {-hw, -hh * 0.5f}});
    else out.insert(out.end(), {{-hw * 0.5f, -hh}, {hw * 0.5f, -hh}, {hw, 0}, {hw * 0.5f, hh}, {-hw * 0.5f, hh}, {-hw, 0}});
}

} // namespace myrmica::app
