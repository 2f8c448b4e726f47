#pragma once
#include <optional>

#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/input/Gesture.h"

namespace myrmica {

class Tile;

// The map camera's controller: one finger pans over the map, a pinch tilts the camera between
// level and 35 degrees back, a tap opens the tapped tile, and the event feed glides the camera
// to a tile. Gestures are ignored while a glide runs. Sits on the map camera's object.
class RTS_NewSyntaxe : public rt::Component {
public:
    rt::Vec3 startPos;
    rt::Vec3 startRot; // Euler angles, degrees
    bool autoMove = false;
    rt::Vec3 target;
    rt::Vec3 velocity;

    static constexpr float SmoothTime = 0.3f;

    void ResetPosition();
    void MoveToPosition(rt::Vec3 pos);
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
    void Pinch(float change);
    void Glide();
};

} // namespace myrmica
