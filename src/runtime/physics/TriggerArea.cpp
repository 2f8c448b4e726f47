/*
 * Holds the geometry of trigger areas: sphere and box overlap, and the distance at which a ray
 * enters either shape. Every test places the shape through WorldCenter, so a moved object is seen
 * at its current position without any update call. Enabling an area adds it to the scene's
 * TriggerWorld and disabling removes it, which is how queries come to find it.
 */
#include "runtime/physics/TriggerArea.h"

#include <algorithm>
#include <cmath>

#include "runtime/Scene.h"
#include "runtime/physics/TriggerWorld.h"

namespace rt {

namespace {

// Squared distance from a point to a box given by its centre and half extents.
float SquaredDistanceToBox(Vec3 p, Vec3 c, Vec3 h) {
    auto axis = [](float v, float centre, float half) {
        // Inside the box's span an axis adds nothing: with centre 0 and half 1, v = 3 gives 4 and
        // v = 0.5 gives 0.
        const float d = std::fabs(v - centre) - half;
        return d > 0 ? d * d : 0.f;
    };
    return axis(p.x, c.x, h.x) + axis(p.y, c.y, h.y) + axis(p.z, c.z, h.z);
}

// The absolute value makes a negative size describe the same box as a positive one.
Vec3 Half(Vec3 size) { return {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f}; }

// Entry distance of a ray into a sphere or box; false when it misses or starts inside.
bool RaySphere(Vec3 o, Vec3 d, Vec3 c, float r, float& t) {
    // Solves t² + 2bt + cc = 0, which holds only for a unit-length d. For a sphere of radius 1
    // lying 5 ahead, b = -5, cc = 24 and disc = 1, so t = 4, the nearer root.
    const Vec3 m = o - c;
    const float b = m.Dot(d);
    const float cc = m.Dot(m) - r * r;
    if (cc <= 0) return false; // starts inside
    if (b > 0) return false;   // points away
    const float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return true;
}

bool RayBox(Vec3 o, Vec3 d, Vec3 c, Vec3 h, float& t) {
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float lo[3] = {c.x - h.x, c.y - h.y, c.z - h.z}, hi[3] = {c.x + h.x, c.y + h.y, c.z + h.z};
    bool inside = true;
    // Each axis narrows the stretch of the ray that lies between its two faces; the ray hits if
    // something is left after all three. Starting tNear at 0 rejects a box behind the origin,
    // whose tFar is negative.
    float tNear = 0.f, tFar = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (os[i] < lo[i] || os[i] > hi[i]) inside = false;
        // A ray parallel to these faces never crosses them, so it either misses or the axis sets
        // no limit. Dividing by zero could also yield NaN.
        if (ds[i] == 0.f) {
            if (os[i] < lo[i] || os[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - os[i]) / ds[i], t2 = (hi[i] - os[i]) / ds[i];
        if (t1 > t2) std::swap(t1, t2);
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (inside) return false;
    t = tNear;
    return true;
}

} // namespace

TriggerArea& TriggerArea::AddSphere(SceneObject& object, float sphereRadius, Vec3 offset) {
    auto& area = object.AddComponent<TriggerArea>();
    area.shape = Shape::Sphere;
    area.radius = sphereRadius;
    area.center = offset;
    return area;
}

TriggerArea& TriggerArea::AddBox(SceneObject& object, Vec3 boxSize, Vec3 offset) {
    auto& area = object.AddComponent<TriggerArea>();
    area.shape = Shape::Box;
    area.size = boxSize;
    area.center = offset;
    return area;
}

Vec3 TriggerArea::WorldCenter() const { return gameObject().TransformPoint(center); }

bool TriggerArea::OverlapsSphere(Vec3 sphereCenter, float sphereRadius) const {
    const Vec3 c = WorldCenter();
    if (shape == Shape::Sphere) {
        const float reach = radius + sphereRadius;
        const Vec3 d = c - sphereCenter;
        return d.Dot(d) <= reach * reach;
    }
    return SquaredDistanceToBox(sphereCenter, c, Half(size)) <= sphereRadius * sphereRadius;
}

bool TriggerArea::Overlaps(const TriggerArea& other) const {
    // Any pair with a sphere is reduced to OverlapsSphere, with the sphere as the argument; only
    // two boxes reach the per-axis test below.
    if (other.shape == Shape::Sphere) return OverlapsSphere(other.WorldCenter(), other.radius);
    if (shape == Shape::Sphere) return other.OverlapsSphere(WorldCenter(), radius);
    const Vec3 a = WorldCenter(), b = other.WorldCenter();
    const Vec3 ha = Half(size), hb = Half(other.size);
    return std::fabs(a.x - b.x) <= ha.x + hb.x && std::fabs(a.y - b.y) <= ha.y + hb.y && std::fabs(a.z - b.z) <= ha.z + hb.z;
}

bool TriggerArea::Intersect(Vec3 origin, Vec3 direction, float maxDistance, float& distance) const {
    const Vec3 d = direction.Normalized();
    // Without a direction there is no ray, so this is a miss. Unit length also makes t a world
    // distance that can be compared with maxDistance.
    if (d.Dot(d) == 0.f) return false;
    float t = 0.f;
    const bool hit =
        shape == Shape::Sphere ? RaySphere(origin, d, WorldCenter(), radius, t) : RayBox(origin, d, WorldCenter(), Half(size), t);
    if (!hit || t > maxDistance) return false;
    // The output is written only on a hit; after a miss the caller's value is unchanged.
    distance = t;
    return true;
}

void TriggerArea::OnEnable() { scene().triggerWorld().Add(*this); }

void TriggerArea::OnDisable() { scene().triggerWorld().Remove(*this); }

} // namespace rt
