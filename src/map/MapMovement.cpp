/*
 * Walks a figure in a straight line towards its current target, fading and turning it as it goes.
 * SetUp fixes the two ends and the first heading, and Start draws the speed and starts the fade
 * clock that Update reads each frame. Update then either swaps the ends near arrival or fades the
 * figure out and destroys it. Last, it looks up the tile underneath and, when that changes, has
 * ShowOver switch figure, badge and load together.
 */
#include "map/MapMovement.h"

#include <cmath>

#include "map/GridBuilder.h"
#include "map/HexGrid.h"
#include "map/MapTemplates.h"
#include "map/Tile.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/render/Sprite.h"

namespace myrmica {

namespace {
constexpr float kTurnBack = 20.f;
constexpr float kFadeOutFrom = 50.f;
constexpr float kGone = 4.f;
constexpr float kPi = 3.14159265f;

float SmoothStep(float from, float to, float t) {
    t = rt::Clamp01(t);
    t = t * t * (3.f - 2.f * t);
    return from + (to - from) * t;
}

// The figures are drawn heading left; this turns them towards their way.
float HeadingAngle(rt::Vec3 way) { return std::atan2(way.y, way.x) * 180.f / kPi + 180.f; }

// The remainder lies between -360 and 360, so one correction is enough: from 350 to 10 gives -340,
// then a turn of +20.
float ShortestTurn(float from, float to) {
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}
} // namespace

rt::Sprite* MapMovement::sprite() const { return gameObject().GetComponent<rt::Sprite>(); }

void MapMovement::SetUp(rt::Vec3 tile, int direction, rt::Vec3 from, bool kill, ResType requRes, const rt::Prefab* load) {
    target = tile;
    // The nest takes the tile's z, so both ends lie in one plane.
    nest = {from.x, from.y, tile.z};
    currentTarget = direction % 2 != 0 ? nest : target;
    killOnArrival = kill;
    resource = requRes;
    if (load && *load && (requRes == ResType::Chd || requRes == ResType::Prot || requRes == ResType::Mat)) {
        rt::SceneObject& carried = scene().Instantiate(*load, spawnPosition, {}, &gameObject());
        carried.SetLayer(gameObject().layer());
        resObject = &carried;
        // HeadsHome compares the current target with the nest, so both must be set before this.
        resIsActive = HeadsHome();
        carried.SetActive(resIsActive);
    }
}

void MapMovement::Start() {
    // Speeds are decoration and come from the presentation generator.
    speed = scene().presentationRandom().Range(13.f, 20.f);
    startTime = scene().time();
}

void MapMovement::Rewalk() {
    // Clearing this lets a later fade-out take its own start time again.
    newtime = false;
    // With no remembered tile, the next Update judges the tile underneath afresh.
    lastTile_ = nullptr;
    if (!overVisibleTile_) ShowOver(true);
    Start();
}

bool MapMovement::Shown() const {
    const rt::Sprite* s = sprite();
    return s && s->visible;
}

void MapMovement::ShowOver(bool visible) {
    overVisibleTile_ = visible;
    if (rt::Sprite* s = sprite()) s->visible = visible;
    // A species' mark rides on the figure and hides with it.
    if (rt::SceneObject* badge = gameObject().Find("Badge")) badge->SetActive(visible);
    if (rt::SceneObject* load = resObject.get()) load->SetActive(visible && resIsActive);
}

void MapMovement::Update() {
    rt::Transform& t = gameObject().transform;
    const float now = scene().time();
    rt::Sprite* s = sprite();

    const rt::Vec3 way = currentTarget - t.localPosition;
    const float distance = std::sqrt(way.x * way.x + way.y * way.y);
    if (killOnArrival && distance < kGone) {
        scene().Destroy(&gameObject());
        return;
    }
    float alpha = SmoothStep(minimum, maximum, (now - startTime) / duration);
    if (killOnArrival && distance < kFadeOutFrom) {
        // The clock restarts once, on entering the fade-out range; restarting it each frame would
        // hold the figure at full alpha. At the 52 to 80 units a second that Start's speeds give,
        // the 46 units left take at least 0.57 s, longer than the 0.5 s fade.
        if (!newtime) {
            newtime = true;
            startTime = now;
        }
        alpha = SmoothStep(maximum, minimum, (now - startTime) / 0.5f);
    }
    if (s) s->color = {tint.r, tint.g, tint.b, tint.a * alpha};

    const float step = speed * scene().deltaTime() * 4.f;
    if (distance > 0.f) {
        // Capping the step at the remaining distance keeps a long frame from overshooting.
        const float move = std::min(step, distance);
        t.localPosition.x += way.x / distance * move;
        t.localPosition.y += way.y / distance * move;
        const float heading = HeadingAngle(way);
        t.localEulerAngles.z += ShortestTurn(t.localEulerAngles.z, heading) * rt::Clamp01(scene().deltaTime() * RotationSpeed * 4.f);
    }
    if (!killOnArrival && distance < kTurnBack) {
        currentTarget = HeadsHome() ? target : nest;
        // Read after the swap, so the load follows the new heading.
        resIsActive = HeadsHome();
        if (rt::SceneObject* load = resObject.get()) load->SetActive(overVisibleTile_ && resIsActive);
    }

    // Hidden over the tiles the player cannot see.
    GridBuilder* grid = GridBuilder::instance(scene());
    if (!grid) return;
    const auto cell = HexGrid::NearestTile(t.localPosition.x, t.localPosition.y, MapTemplates::HexRadius);
    const Tile* under = cell ? grid->TileAt(static_cast<std::size_t>(HexGrid::Columns * cell->first + cell->second)) : nullptr;
    // Visibility is judged once per tile entered; off the grid the tile is null, which counts as
    // visible.
    if (under == lastTile_) return;
    lastTile_ = under;
    const bool hidden = under && (under->tileState() == TileState::Forbidden || under->tileState() == TileState::AINest ||
                                  under->WinterState() == WinterState::Frozen);
    ShowOver(!hidden);
}

} // namespace myrmica
