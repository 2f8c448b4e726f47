/*
 * Reduces a picture's outline to the part its fill amount shows. Apply settles the empty and full
 * cases first, then cuts along a straight line with ClipHalfPlane or sweeps a sector with Wedge.
 * The outline is replaced in place, and center becomes the point to fan from: the box centre for
 * full and radial fills, the centroid after a straight cut.
 */
#include "app/FillClipper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace myrmica::app {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

float Dot(rt::Vec2 a, rt::Vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(rt::Vec2 a, rt::Vec2 b) { return a.x * b.y - a.y * b.x; }

// Divides by the number of points, so the list must not be empty; Apply makes sure of at least
// three.
rt::Vec2 Centroid(const std::vector<rt::Vec2>& pts) {
    rt::Vec2 c{};
    for (rt::Vec2 p : pts) c = c + p;
    return c * (1.f / static_cast<float>(pts.size()));
}

// Angle clockwise on screen from twelve o'clock, 0..2 pi.
float ClockAngle(rt::Vec2 d) {
    // With y down, straight up gives -pi/2 and so 0, and right gives 0 and so a quarter turn.
    float a = std::atan2(d.y, d.x) + 0.5f * kPi;
    if (a < 0.f) a += 2.f * kPi;
    // A tiny negative angle can round to a full turn when 2 pi is added; this brings it back to 0.
    if (a >= 2.f * kPi) a -= 2.f * kPi;
    return a;
}

rt::Vec2 ClockDirection(float angle) { return {std::sin(angle), -std::cos(angle)}; }
} // namespace

void FillClipper::ClipHalfPlane(std::vector<rt::Vec2>& polygon, rt::Vec2 point, rt::Vec2 normal) {
    std::vector<rt::Vec2> out;
    out.reserve(polygon.size() + 2);
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const rt::Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        const float da = Dot(a - point, normal), db = Dot(b - point, normal);
        if (da <= 0.f) out.push_back(a);
        // Only a strict change of side adds a crossing, since a corner on the line was already
        // kept above. With da = -1 and db = 3 the cut lies a quarter of the way from a to b.
        if ((da < 0.f && db > 0.f) || (da > 0.f && db < 0.f)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    polygon = std::move(out);
}

void FillClipper::Wedge(std::vector<rt::Vec2>& outline, rt::Vec2 center, float fraction) {
    const float end = 2.f * kPi * std::clamp(fraction, 0.f, 1.f);
    struct Corner {
        float angle;
        rt::Vec2 p;
    };
    std::vector<Corner> sorted;
    sorted.reserve(outline.size());
    for (rt::Vec2 p : outline) sorted.push_back({ClockAngle(p - center), p});
    std::sort(sorted.begin(), sorted.end(), [](const Corner& a, const Corner& b) { return a.angle < b.angle; });
    // Where the ray at `angle` leaves the outline: on the edge between the corners around it.
    auto boundary = [&](float angle) {
        const std::size_t n = sorted.size();
        std::size_t next = 0;
        while (next < n && sorted[next].angle < angle) ++next;
        // The indices wrap, so a ray before the first corner or after the last one meets the edge
        // that joins them.
        const rt::Vec2 a = sorted[(next + n - 1) % n].p, b = sorted[next % n].p;
        const rt::Vec2 d = ClockDirection(angle), e = b - a;
        const float denom = Cross(d, e);
        // A ray parallel to the edge has no single crossing; a corner stands in and the division
        // is avoided.
        if (std::abs(denom) < 1e-9f) return a;
        const float t = Cross(a - center, e) / denom;
        return center + d * std::max(0.f, t);
    };
    std::vector<rt::Vec2> out;
    out.reserve(sorted.size() + 3);
    out.push_back(center);
    out.push_back(boundary(0.f));
    // Corners exactly on either ray are left out, because boundary supplies those points.
    for (const Corner& c : sorted)
        if (c.angle > 0.f && c.angle < end) out.push_back(c.p);
    out.push_back(boundary(end));
    outline = std::move(out);
}

bool FillClipper::Apply(rt::Image::FillMethod method, float amount, const rt::Rect& box, std::vector<rt::Vec2>& outline, rt::Vec2& center) {
    // Written as a negation so that a NaN amount also draws nothing.
    if (!(amount > 0.f) || outline.size() < 3) return false;
    center = box.center();
    if (amount >= 1.f) return true;
    switch (method) {
    case rt::Image::FillMethod::Horizontal: ClipHalfPlane(outline, {box.x + box.width * amount, 0.f}, {1.f, 0.f}); break;
    // The normal points up, so what lies below the line stays: a box from 0 to 100 filled to 0.25
    // keeps y from 75 on.
    case rt::Image::FillMethod::Vertical: ClipHalfPlane(outline, {0.f, box.yMax() - box.height * amount}, {0.f, -1.f}); break;
    case rt::Image::FillMethod::Radial: Wedge(outline, center, amount); return true;
    }
    if (outline.size() < 3) return false;
    center = Centroid(outline);
    return true;
}

} // namespace myrmica::app
