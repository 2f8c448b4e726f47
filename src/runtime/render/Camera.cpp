/*
 * Converts between world points and screen pixels for perspective and orthographic cameras.
 * HalfExtentsAt gives the size of the view at a depth, and both directions of the conversion rest
 * on it and on PixelRect. ScreenPointToRay starts from ScreenToWorld, and ScreenToPlaneZ follows
 * that ray. The z of a screen point is its depth along the camera's forward axis, in world units.
 */
#include "runtime/render/Camera.h"

#include <cmath>
#include <numbers>

#include "runtime/Scene.h"

namespace rt {

Camera* Camera::Main(const Scene& scene) {
    // A tagged object whose camera is missing or disabled is passed over, not treated as the end
    // of the search.
    for (SceneObject* o : scene.FindGameObjectsWithTag("MainCamera"))
        if (auto* cam = o->GetComponent<Camera>(); cam && cam->IsActiveAndEnabled()) return cam;
    return nullptr;
}

Rect Camera::PixelRect(Vec2 screenSize) const {
    return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.width * screenSize.x, viewport.height * screenSize.y};
}

float Camera::Aspect(Vec2 screenSize) const {
    const Rect px = PixelRect(screenSize);
    return px.height > 0 ? px.width / px.height : 1.f;
}

Vec2 Camera::HalfExtentsAt(float atDepth, Vec2 screenSize) const {
    // An orthographic view has the same size at every depth, while a perspective one grows with
    // it: a 90 degree field of view at depth 10 gives a half height of 10.
    const float halfHeight = projection == Projection::Orthographic
                                 ? orthographicSize
                                 : atDepth * std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.f);
    return {halfHeight * Aspect(screenSize), halfHeight};
}

float Camera::PixelsPerUnit(float atDepth, Vec2 screenSize) const {
    const Vec2 half = HalfExtentsAt(atDepth, screenSize);
    return half.y != 0 ? PixelRect(screenSize).height / (2.f * half.y) : 0.f;
}

Vec3 Camera::WorldToScreen(Vec3 world, Vec2 screenSize) const {
    // The transpose of a rotation is its inverse, so this turns the world offset into camera axes.
    const Vec3 local = gameObject().WorldRotation().Transposed().Apply(world - gameObject().WorldPosition());
    const Vec2 half = HalfExtentsAt(local.z, screenSize);
    const Rect px = PixelRect(screenSize);
    const float nx = half.x != 0 ? local.x / half.x : 0.f; // -1 left .. 1 right
    const float ny = half.y != 0 ? local.y / half.y : 0.f; // -1 bottom .. 1 top
    // Screen y grows downwards, so ny is flipped: the top edge, ny = 1, lands on px.y.
    return {px.x + (nx + 1.f) * 0.5f * px.width, px.y + (1.f - ny) * 0.5f * px.height, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint, Vec2 screenSize) const {
    const Rect px = PixelRect(screenSize);
    const Vec2 half = HalfExtentsAt(screenPoint.z, screenSize);
    const float nx = px.width != 0 ? (screenPoint.x - px.x) / px.width * 2.f - 1.f : 0.f;
    const float ny = px.height != 0 ? 1.f - (screenPoint.y - px.y) / px.height * 2.f : 0.f;
    const Vec3 local{nx * half.x, ny * half.y, screenPoint.z};
    return gameObject().WorldRotation().Apply(local) + gameObject().WorldPosition();
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const {
    // In perspective the direction runs from the camera position through this point, so it needs a
    // depth other than 0, where all pixels would meet in the camera itself.
    const Vec3 nearPoint = ScreenToWorld({screenPoint.x, screenPoint.y, nearClip}, screenSize);
    if (projection == Projection::Orthographic)
        return {nearPoint, gameObject().WorldRotation().Apply({0, 0, 1}).Normalized()};
    return {nearPoint, (nearPoint - gameObject().WorldPosition()).Normalized()};
}

std::optional<Vec3> Camera::ScreenToPlaneZ(Vec2 screenPoint, Vec2 screenSize, float planeZ) const {
    const Ray ray = ScreenPointToRay(screenPoint, screenSize);
    // A ray nearly parallel to the plane would give a huge or undefined t.
    if (std::fabs(ray.direction.z) < 1e-6f) return std::nullopt;
    const float t = (planeZ - ray.origin.z) / ray.direction.z;
    // The plane lies behind the ray's start.
    if (t < 0) return std::nullopt;
    Vec3 hit = ray.GetPoint(t);
    // Removes the rounding error, so callers get exactly planeZ.
    hit.z = planeZ;
    return hit;
}

} // namespace rt
