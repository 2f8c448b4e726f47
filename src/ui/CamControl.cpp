/*
 * Moves a camera object over a flat field by keys and by dragging, and sets its tilt on request.
 * Each frame the keys act first on the local position, then a held pointer sets the world x and y
 * from where the press began, so a drag overrides the keys. Both stop while the pointer is over
 * the interface.
 */
#include "ui/CamControl.h"

#include <algorithm>
#include <cmath>

#include "runtime/Mathf.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"

namespace myrmica {

namespace {

constexpr float kKeyMaxX = 5000.f, kKeyMinX = 0.f;
constexpr float kKeyMaxY = 2200.f, kKeyMinY = -400.f;
constexpr float kSteepest = -41.f;
constexpr float kFlattest = -5.f;

} // namespace

// An angle of 30 gives a tilt of -30, while 60 would give -60 and is held at -41.
void CamControl::ChangeAngle(float angle) {
    float tilt = std::max(-angle, kSteepest);
    if (angle < kFlattest) tilt = kFlattest;
    gameObject().transform.localEulerAngles.x = tilt;
}

void CamControl::Update() {
    rt::Input& input = rt::Input::Of(scene());
    if (input.IsPointerOverUI(0)) return;
    MoveByKeys();
    Drag();
}

void CamControl::MoveByKeys() {
    rt::Input& input = rt::Input::Of(scene());
    rt::Vec3& p = gameObject().transform.localPosition;
    const float dt = scene().deltaTime();
    const float h = input.HorizontalAxis(), v = input.VerticalAxis();
    if (h > 0.f && p.x < kKeyMaxX) p.x += leftRightSpeed * dt;
    if (h < 0.f && p.x > kKeyMinX) p.x -= leftRightSpeed * dt;
    if (v > 0.f && p.y < kKeyMaxY) p.y += upDownSpeed * dt;
    if (v < 0.f && p.y > kKeyMinY) p.y -= upDownSpeed * dt;
}

void CamControl::Drag() {
    rt::Input& input = rt::Input::Of(scene());
    rt::SceneObject& eye = gameObject();
    if (input.PointerWentDown(0)) {
        pressPointer_ = input.PointerPosition(0);
        pressCameraPosition_ = eye.WorldPosition();
    }
    if (!input.PointerHeld(0)) return;
    currentPointer_ = input.PointerPosition(0);
    const rt::Camera* main = rt::Camera::Main(scene());
    if (!main) return;
    // Both points at the depth of the field the camera stood over when the press began.
    const float depth = std::abs(pressCameraPosition_.z);
    const rt::Vec2 screen = input.screenSize();
    // Both points go through the camera as it stands now, so its own movement since the press
    // cancels out of the difference.
    const rt::Vec3 from = main->ScreenToWorld({pressPointer_.x, pressPointer_.y, depth}, screen);
    const rt::Vec3 to = main->ScreenToWorld({currentPointer_.x, currentPointer_.y, depth}, screen);
    rt::Vec3 moved = eye.WorldPosition();
    // Subtracting makes the field follow the finger: a drag of 50 to the right takes the camera 50
    // to the left of its press position.
    moved.x = rt::Clamp(pressCameraPosition_.x - (to.x - from.x), kMinX, kMaxX);
    moved.y = rt::Clamp(pressCameraPosition_.y - (to.y - from.y), kMinY, kMaxY);
    eye.SetWorldPosition(moved);
}

} // namespace myrmica
