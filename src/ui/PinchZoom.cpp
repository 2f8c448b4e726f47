#include "ui/PinchZoom.h"

#include <algorithm>

#include "runtime/Mathf.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/input/Input.h"
#include "runtime/ui/Canvas.h"

namespace myrmica {

namespace {

constexpr float kSmallestSize = 0.1f;

// The two bounds meet when fully zoomed out, where rounding may put them a hair apart.
float Between(float v, float low, float high) { return std::max(low, std::min(v, high)); }

} // namespace

float PinchZoom::ZoomMaxFor(float aspect) {
    if (aspect > 1.5f && aspect < 2.f) return 80.f;
    if (aspect >= 2.f) return 70.f;
    return 105.f;
}

float PinchZoom::ZoomedSize(float size, float amount) const {
    if (size < zoomMin) return zoomMin;
    if (size > zoomMax) return zoomMax;
    return std::max(rt::Clamp(size + amount * orthoZoomSpeed, zoomMin, zoomMax), kSmallestSize);
}

rt::Vec3 PinchZoom::CalculateZoomDependantPosition(rt::Vec3 position, float size) const {
    const float t = rt::InverseLerp(zoomMin, zoomMax, size);
    const Bounds& b = bounds;
    position.x = Between(position.x, rt::Lerp(b.low.x, b.rest.x, t), rt::Lerp(b.rest.x, b.high.x, 1.f - t));
    position.z = Between(position.z, rt::Lerp(b.low.y, b.rest.y, t), rt::Lerp(b.rest.y, b.high.y, 1.f - t));
    return position;
}

PinchZoom::Bounds PinchZoom::BoundsFor(const Extent& e, rt::Vec2 screen, float aspect, float closest, float widest) {
    // The bars' share of the screen's height: the canvas is at least 1080 reference pixels
    // tall, more on a screen narrower than 16:9.
    const float canvasHeight = rt::Canvas::SizeFor(screen).y;
    const float top = e.topInset / canvasHeight, bottom = e.bottomInset / canvasHeight;
    const rt::Vec2 middle = (e.min + e.max) * 0.5f;
    // At size s the free band of the screen reaches from s (1 - 2 bottom) below the camera to
    // s (1 - 2 top) above it, and its middle lies s (bottom - top) above the camera.
    Bounds b;
    b.rest = {middle.x, middle.y - widest * (bottom - top)};
    b.low = {e.min.x + closest * aspect, e.min.y + closest * (1.f - 2.f * bottom)};
    b.high = {e.max.x - closest * aspect, e.max.y - closest * (1.f - 2.f * top)};
    // An extent smaller than the closest view is held in its middle.
    if (b.low.x > b.high.x) b.low.x = b.high.x = middle.x;
    if (b.low.y > b.high.y) b.low.y = b.high.y = middle.y - closest * (bottom - top);
    b.low = {std::min(b.low.x, b.rest.x), std::min(b.low.y, b.rest.y)};
    b.high = {std::max(b.high.x, b.rest.x), std::max(b.high.y, b.rest.y)};
    return b;
}

void PinchZoom::Start() {
    rt::Camera* camera = cam.get();
    if (!camera) return;
    const rt::Vec2 screen = rt::Input::Of(scene()).screenSize();
    const float aspect = camera->Aspect(screen);
    zoomMax = ZoomMaxFor(aspect);
    if (extent) bounds = BoundsFor(*extent, screen, aspect, zoomMin, zoomMax);
    camera->orthographicSize = zoomMax;
    rt::SceneObject& eye = camera->gameObject();
    eye.SetWorldPosition(CalculateZoomDependantPosition(eye.WorldPosition(), zoomMax));
}

void PinchZoom::Update() {
    rt::Camera* camera = cam.get();
    // Nothing to move while the nest is not on screen.
    if (!camera || !camera->IsActiveAndEnabled()) return;
    rt::Input& input = rt::Input::Of(scene());
    if (input.TouchCount() == 2) {
        const auto& touches = input.touches();
        const rt::Vec2 a = touches[0].position, b = touches[1].position;
        const float before = ((a - touches[0].delta) - (b - touches[1].delta)).Length();
        const float now = (a - b).Length();
        // About the fingers' middle, as the wheel zooms about the mouse.
        if (const float wheel = input.WheelDelta().y; wheel != 0.f) Zoom(*camera, wheel);
        else ZoomAbout(*camera, before - now, (a + b) * 0.5f);
        wasPinching_ = true;
        return;
    }
    // A mouse has no second finger: its wheel zooms on its own, a notch up zooming in.
    if (const float wheel = input.WheelDelta().y; wheel != 0.f && input.TouchCount() == 0)
        ZoomAbout(*camera, -wheel * wheelStep, input.WheelPosition());
    if (const float right = input.HorizontalAxis(), up = input.VerticalAxis(); right != 0.f || up != 0.f) Pan(*camera, right, up);
    Drag(*camera);
}

void PinchZoom::Pan(rt::Camera& camera, float right, float up) {
    const rt::Vec2 screen = rt::Input::Of(scene()).screenSize();
    const rt::Vec2 middle = screen * 0.5f;
    auto world = [&](rt::Vec2 p) { return camera.ScreenToWorld({p.x, p.y, camera.nearClip}, screen); };
    const rt::Vec3 at = world(middle);
    // One pixel to the right and one up, in the world: the view may be turned or mirrored.
    const rt::Vec3 toRight = world({middle.x + 1.f, middle.y}) - at, toTop = world({middle.x, middle.y - 1.f}) - at;
    const float pixels = screen.y * 0.5f * scene().deltaTime();
    MoveBy(camera, (toRight * right + toTop * up) * pixels);
}

void PinchZoom::MoveBy(rt::Camera& camera, rt::Vec3 offset) {
    rt::SceneObject& eye = camera.gameObject();
    rt::Vec3 moved = eye.WorldPosition() + offset;
    moved.y = eye.WorldPosition().y;
    eye.SetWorldPosition(CalculateZoomDependantPosition(moved, camera.orthographicSize));
}

void PinchZoom::Zoom(rt::Camera& camera, float amount) {
    camera.orthographicSize = ZoomedSize(camera.orthographicSize, amount);
    MoveBy(camera, {});
}

void PinchZoom::ZoomAbout(rt::Camera& camera, float amount, rt::Vec2 screenPoint) {
    const rt::Vec2 screen = rt::Input::Of(scene()).screenSize();
    const rt::Vec3 at{screenPoint.x, screenPoint.y, camera.nearClip};
    const rt::Vec3 before = camera.ScreenToWorld(at, screen);
    Zoom(camera, amount);
    MoveBy(camera, before - camera.ScreenToWorld(at, screen));
}

void PinchZoom::Drag(rt::Camera& camera) {
    rt::Input& input = rt::Input::Of(scene());
    rt::SceneObject& eye = camera.gameObject();
    if (input.PointerWentDown(0) || (wasPinching_ && input.PointerHeld(0))) {
        pressPointer_ = input.PointerPosition(0);
        pressCameraPosition_ = eye.WorldPosition();
    }
    wasPinching_ = false;
    if (!input.PointerHeld(0)) return;
    currentPointer_ = input.PointerPosition(0);
    if (input.IsPointerOverUI(0)) return;
    rt::Camera* main = rt::Camera::Main(scene());
    const rt::Camera& view = main ? *main : camera;
    const rt::Vec2 screen = input.screenSize();
    const float depth = view.nearClip;
    const rt::Vec3 from = view.ScreenToWorld({pressPointer_.x, pressPointer_.y, depth}, screen);
    const rt::Vec3 to = view.ScreenToWorld({currentPointer_.x, currentPointer_.y, depth}, screen);
    rt::Vec3 moved = pressCameraPosition_ - (to - from);
    moved.y = pressCameraPosition_.y;
    eye.SetWorldPosition(CalculateZoomDependantPosition(moved, camera.orthographicSize));
}

} // namespace myrmica
