#include "ui/RTS_NewSyntaxe.h"

#include <algorithm>
#include <cmath>

#include "map/ClickHandler.h"
#include "map/GridBuilder.h"
#include "map/HexGrid.h"
#include "map/MapTemplates.h"
#include "map/Tile.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"

namespace myrmica {

namespace {
constexpr float kSwipeX = 700.f, kSwipeY = 600.f;
constexpr float kMinY = -1500.f, kMaxY = 1400.f, kMaxX = 4000.f, kMinX = -600.f;
constexpr float kTilted = 325.f;
constexpr float kLevelZ = -900.f, kTiltedZ = -500.f;
constexpr float kArrived = 10.f;
constexpr float kTiltedAim = 400.f;

float Wrap360(float degrees) {
    float e = std::fmod(degrees, 360.f);
    return e < 0.f ? e + 360.f : e;
}
} // namespace

void RTS_NewSyntaxe::Awake() {
    startPos = gameObject().transform.localPosition;
    startRot = gameObject().transform.localEulerAngles;
    autoMove = false;
}

void RTS_NewSyntaxe::ResetPosition() {
    gameObject().transform.localPosition = startPos;
    gameObject().transform.localEulerAngles = startRot;
    autoMove = false;
}

float RTS_NewSyntaxe::Tilt() const { return Wrap360(gameObject().transform.localEulerAngles.x); }

void RTS_NewSyntaxe::MoveToPosition(rt::Vec3 pos) {
    const float e = Tilt();
    const float offset = e < 1.f ? 0.f : (1.f - rt::InverseLerp(kTilted, 360.f, e)) * kTiltedAim;
    target = {pos.x, pos.y - offset, gameObject().transform.localPosition.z};
    autoMove = true;
}

Tile* RTS_NewSyntaxe::TileAtScreenPoint(rt::Vec2 screenPoint) const {
    const auto* camera = gameObject().GetComponent<rt::Camera>();
    GridBuilder* grid = GridBuilder::instance(scene());
    if (!camera || !grid) return nullptr;
    const rt::Vec3 gridAt = grid->gameObject().WorldPosition();
    const auto hit = camera->ScreenToPlaneZ(screenPoint, rt::Input::Of(scene()).screenSize(), gridAt.z);
    if (!hit) return nullptr;
    // The tiles' trigger areas overlap, so the nearest centre decides.
    const auto cell = HexGrid::NearestTile(hit->x - gridAt.x, hit->y - gridAt.y, MapTemplates::HexRadius);
    return cell ? grid->TileAt(static_cast<std::size_t>(HexGrid::Columns * cell->first + cell->second)) : nullptr;
}

void RTS_NewSyntaxe::HandleGesture(const rt::Gesture& g) {
    if (autoMove) return;
    switch (g.kind) {
    case rt::Gesture::Kind::Tap:
        if (Tile* tile = TileAtScreenPoint(g.position))
            if (ClickHandler* handler = tile->clickHandler(); handler && handler->IsActiveAndEnabled()) handler->TileWasClicked();
        break;
    case rt::Gesture::Kind::Swipe:
        if (g.touchCount == 1) Swipe(g.delta);
        break;
    // The pinch change counts as on the nest, fingers apart negative: spreading them brings the
    // map closer, as it zooms the nest in.
    case rt::Gesture::Kind::Pinch: TiltBy(scene().deltaTime() * -g.pinchDelta * 5.f); break;
    case rt::Gesture::Kind::LongPress: break;
    }
}

rt::Vec2 RTS_NewSyntaxe::SwipeSpan() const {
    // How far the map moves for a swipe across the whole screen: the stretch of the map plane the
    // screen shows through this camera, so the ground stays under the finger whatever the
    // window's shape, the view's angle or the tilt.
    const auto* camera = gameObject().GetComponent<rt::Camera>();
    GridBuilder* grid = GridBuilder::instance(scene());
    const rt::Vec2 screen = rt::Input::Of(scene()).screenSize();
    if (!camera || !grid || screen.x <= 0.f || screen.y <= 0.f) return {kSwipeX, kSwipeY};
    const float planeZ = grid->gameObject().WorldPosition().z;
    const rt::Vec2 middle = screen * 0.5f;
    const auto at = camera->ScreenToPlaneZ(middle, screen, planeZ);
    const auto right = camera->ScreenToPlaneZ({middle.x + 1.f, middle.y}, screen, planeZ);
    const auto down = camera->ScreenToPlaneZ({middle.x, middle.y + 1.f}, screen, planeZ);
    if (!at || !right || !down) return {kSwipeX, kSwipeY};
    return {std::fabs(right->x - at->x) * screen.x, std::fabs(down->y - at->y) * screen.y};
}

void RTS_NewSyntaxe::Swipe(rt::Vec2 delta) {
    const rt::Vec2 screen = rt::Input::Of(scene()).screenSize();
    rt::SceneObject& self = gameObject();
    rt::Vec3 p = self.WorldPosition();
    const rt::Vec2 span = SwipeSpan();
    // Screen y runs downward, the map's y upward: the map follows the finger.
    p.x -= delta.x / screen.x * span.x;
    p.y += delta.y / screen.y * span.y;
    p.y = std::max(p.y, kMinY);
    p.y = std::min(p.y, kMaxY);
    p.x = std::min(p.x, kMaxX);
    p.x = std::max(p.x, kMinX);
    self.SetWorldPosition(p);
}

void RTS_NewSyntaxe::TiltBy(float degrees) {
    rt::Transform& t = gameObject().transform;
    float e = Wrap360(t.localEulerAngles.x + degrees);
    if (e > 0.f && e < 60.f) e = 0.f;
    else if (e > 10.f && e < kTilted) e = kTilted;
    t.localEulerAngles = {e, 0.f, 0.f};
    const float a = e < 324.f ? 360.f : e;
    t.localPosition.z = rt::Lerp(kTiltedZ, kLevelZ, rt::InverseLerp(kTilted, 360.f, a));
}

void RTS_NewSyntaxe::Glide() {
    rt::Vec3& p = gameObject().transform.localPosition;
    const float dt = scene().deltaTime();
    p = {rt::SmoothDamp(p.x, target.x, velocity.x, SmoothTime, dt), rt::SmoothDamp(p.y, target.y, velocity.y, SmoothTime, dt),
         rt::SmoothDamp(p.z, target.z, velocity.z, SmoothTime, dt)};
    if (rt::Distance(target, p) < kArrived) autoMove = false;
    // The last steps of the glide are too small to show, and the map takes taps only once it
    // is over: it goes on even when a frame looks like the one before.
    else scene().WantFrameBy(scene().timeExact());
}

void RTS_NewSyntaxe::Update() {
    if (autoMove) {
        Glide();
        return;
    }
    const rt::Input& input = rt::Input::Of(scene());
    // The wheel over a pop-up or the feed is theirs.
    if (const float wheel = input.WheelDelta().y; wheel != 0.f && !input.IsScreenPointOverUI(input.WheelPosition()))
        TiltBy(-wheel * WheelDegrees);
    // The arrow keys move the view as a finger would drag the map the other way.
    if (const float right = input.HorizontalAxis(), up = input.VerticalAxis(); right != 0.f || up != 0.f) {
        const rt::Vec2 screen = input.screenSize();
        const float share = KeyScreensPerSecond * scene().deltaTime();
        Swipe({-right * screen.x * share, up * screen.y * share});
    }
    // Copied: a tap may open a pop-up, which must not change the list under us.
    const std::vector<rt::Gesture> gestures = input.FrameGestures();
    for (const rt::Gesture& g : gestures) HandleGesture(g);
}

} // namespace myrmica
