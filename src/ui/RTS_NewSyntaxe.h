#pragma once
#include <optional>

#include "core/Hooks/CameraGlide.h"
#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/input/Gesture.h"

namespace myrmica {

class Tile;

// The map camera's controller: one finger pans over the map, a pinch (or the mouse wheel over
// the map) tilts the camera between level and 35 degrees back, a tap opens the tapped tile, and
// the event feed glides the camera to a tile. Gestures and the wheel are ignored while a glide
// runs. Sits on the map camera's object.
class RTS_NewSyntaxe : public rt::Component, public CameraGlide {
public:
    rt::Vec3 startPos;
    rt::Vec3 startRot; // Euler angles, degrees
    bool autoMove = false;
    rt::Vec3 target;
    rt::Vec3 velocity;

    static constexpr float SmoothTime = 0.3f;
    // Degrees a wheel notch tilts by: fully tilted from level in seven notches. Away from the
    // user tilts the camera closer, as fingers moving apart do, and as it zooms the nest in.
    static constexpr float WheelDegrees = 5.f;
    // How far an arrow key held for a second moves the view, in screens' worth of swipe.
    static constexpr float KeyScreensPerSecond = 1.f;

    void ResetPosition();
    void MoveToPosition(rt::Vec3 pos) override;
    // One gesture of the current frame (the per-frame step calls it for each).
    void HandleGesture(const rt::Gesture& g);
    // The tile whose centre lies nearest to where a screen point meets the map plane.
    Tile* TileAtScreenPoint(rt::Vec2 screenPoint) const;
    // The camera's tilt read as an angle from 0 to 360.
    float Tilt() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Swipe(rt::Vec2 delta);
    rt::Vec2 SwipeSpan() const;
    // Turns the tilt by `degrees` and holds it level or up to 35 degrees back, with the
    // camera's distance following.
    void TiltBy(float degrees);
    void Glide();
};

} // namespace myrmica
