#pragma once
#include <optional>

#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"
#include "runtime/render/Camera.h"

namespace myrmica {

// The nest camera's touch: one finger drags the view, two fingers pinch the zoom about their
// middle (the wheel zooms too, about the point under the mouse, and the arrow keys pan). The
// further the view is zoomed out, the closer to the nest's middle it is held.
class PinchZoom : public rt::Component {
public:
    float orthoZoomSpeed = 0.2f;
    rt::Weak<rt::Camera> cam;
    float zoomMax = 90.f;
    float zoomMin = 40.f;
    // A wheel notch counts as this many pixels of pinch, so that a mouse zooms at a useful pace.
    float wheelStep = 25.f;

    // Where the camera may go (x and z): fully zoomed in it ranges from `low` to `high`, fully
    // zoomed out it is held at `rest`, and in between the range shrinks evenly.
    struct Bounds {
        rt::Vec2 low, rest, high;
    };
    Bounds bounds{{190.5f, -29.7f}, {260.4f, 8.3f}, {330.3f, 48.3f}};

    // What must stay in reach (x and z), and the reference pixels of the screen's top and
    // bottom that bars cover. When given, the bounds are worked out at the start for the
    // screen's shape: zoomed in, every edge of the extent can be brought to the edge of the
    // free part of the screen; zoomed out, the extent sits in the middle of it.
    struct Extent {
        rt::Vec2 min, max;
        float topInset = 0.f;
        float bottomInset = 0.f;
    };
    std::optional<Extent> extent;
    // The bounds that keep `extent` in reach for a screen of this size, between the sizes
    // `closest` and `widest`.
    static Bounds BoundsFor(const Extent& extent, rt::Vec2 screen, float aspect, float closest, float widest);

    // The widest zoom for a screen of this aspect (width / height).
    static float ZoomMaxFor(float aspect);
    // The orthographic size after a zoom by `amount` (positive zooms out).
    float ZoomedSize(float size, float amount) const;
    // The camera position held inside the bounds that belong to the orthographic size.
    rt::Vec3 CalculateZoomDependantPosition(rt::Vec3 position, float size) const;

protected:
    void Start() override;
    void Update() override;

private:
    void Drag(rt::Camera& camera);
    void Zoom(rt::Camera& camera, float amount);
    // Zooms keeping the world point under `screenPoint` where it is, as far as the bounds allow.
    void ZoomAbout(rt::Camera& camera, float amount, rt::Vec2 screenPoint);
    // Moves the view the way the arrow keys point (-1, 0 or 1 each), half a screen a second.
    void Pan(rt::Camera& camera, float right, float up);
    // Moves the camera by the offset across the nest (its height stays), within the bounds of
    // its zoom.
    void MoveBy(rt::Camera& camera, rt::Vec3 offset);

    rt::Vec2 pressPointer_;
    rt::Vec2 currentPointer_;
    rt::Vec3 pressCameraPosition_;
    // A pinch that ends with one finger still down starts a fresh drag from there.
    bool wasPinching_ = false;
};

} // namespace myrmica
