#pragma once
#include <cstdint>
#include <optional>

#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/physics/Ray.h"
#include "runtime/render/LayerMask.h"
#include "runtime/ui/Rect.h"

namespace rt {

class Scene;

// A view of the world through its object's world position and rotation. The camera looks
// along its local +z axis with local +y up and +x to the right (a level camera at z = -900
// looks at the map in the z = 0 plane). A rotation about x by a negative angle (or 325 for
// -35) tilts the view upward.
//
// Screen space: window pixels, origin at the top-left corner, x to the right, y downward.
// The viewport is a part of the window in the same orientation, as fractions 0..1.
// Screen points returned with a third component carry the depth: the distance from the
// camera along its view axis, positive in front of it.
class Camera final : public Component {
public:
    enum class Projection { Orthographic, Perspective };

    Projection projection = Projection::Orthographic;
    float orthographicSize = 5.f; // half the viewport's height in world units
    float fieldOfView = 60.f;     // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.f;
    std::uint32_t cullingMask = LayerMask::Everything;
    float depth = 0.f; // cameras draw by ascending depth, ties in hierarchy order
    Rect viewport{0, 0, 1, 1};
    Color backgroundColor{0, 0, 0, 1};
    bool clearBackground = true; // false: draws over what the cameras before it drew

    // The scene's camera tagged "MainCamera" that is active and enabled, else nullptr.
    static Camera* Main(const Scene& scene);

    bool SeesLayer(int layer) const { return LayerMask::Contains(cullingMask, layer); }
    // Viewport width / height in pixels for a window of `screenSize` pixels.
    float Aspect(Vec2 screenSize) const;
    Rect PixelRect(Vec2 screenSize) const;

    // World point to (pixel x, pixel y, depth). A point behind a perspective camera has a
    // negative depth and its pixel position is meaningless.
    Vec3 WorldToScreen(Vec3 world, Vec2 screenSize) const;
    // (pixel x, pixel y, depth) back to the world point at that depth.
    Vec3 ScreenToWorld(Vec3 screenPoint, Vec2 screenSize) const;
    // The ray from the near plane through a pixel, into the scene.
    Ray ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const;
    // Where the ray through a pixel meets the plane z = planeZ; none when it runs parallel to
    // the plane or meets it behind the camera.
    std::optional<Vec3> ScreenToPlaneZ(Vec2 screenPoint, Vec2 screenSize, float planeZ = 0.f) const;
    // Pixels per world unit for something at `depth` in front of the camera.
    float PixelsPerUnit(float atDepth, Vec2 screenSize) const;

private:
    // Half extents of the view at a depth, in world units.
    Vec2 HalfExtentsAt(float atDepth, Vec2 screenSize) const;
    // (pixel x, pixel y, depth) to the point at that depth in the camera's own frame.
    Vec3 ScreenToLocal(Vec3 screenPoint, Vec2 screenSize) const;
};

} // namespace rt
