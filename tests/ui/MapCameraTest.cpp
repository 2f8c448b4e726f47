#include <gtest/gtest.h>

#include <string>

#include "map/ClickHandler.h"
#include "map/HarvestPopup.h"
#include "map/MapWorld.h"
#include "runtime/Mathf.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "ui/MenuController.h"
#include "ui/RTS_NewSyntaxe.h"

namespace myrmica {
namespace {

// The map world with its camera controller and the pop-up router with one harvest pop-up.
struct CameraWorld : testing::MapWorld {
    CameraWorld()
        : cameraObject(scene.CreateObject("MapCamera")), camera(cameraObject.AddComponent<rt::Camera>()),
          menus(scene.CreateObject("Menus").AddComponent<MenuController>()),
          harvest(scene.CreateObject("HarvestPopUp").AddComponent<HarvestPopup>()) {
        camera.projection = rt::Camera::Projection::Perspective;
        camera.farClip = 4000.f;
        rt::Input::Of(scene).SetScreenSize({1000.f, 600.f});
        grid.PrepareGrid(false);
        const rt::Vec3 home = Home().gameObject().WorldPosition();
        cameraObject.transform.localPosition = {home.x, home.y, -900.f};
        controller = &cameraObject.AddComponent<RTS_NewSyntaxe>();
        harvest.router.Set(&menus);
        harvest.gameObject().SetActive(false);
        menus.harvestMenu = &harvest;
        scene.RunPendingStarts();
    }
    rt::Gesture Swipe(rt::Vec2 delta, int touches = 1) {
        rt::Gesture g;
        g.kind = rt::Gesture::Kind::Swipe;
        g.touchCount = touches;
        g.delta = delta;
        return g;
    }
    rt::Gesture Pinch(float change) {
        rt::Gesture g;
        g.kind = rt::Gesture::Kind::Pinch;
        g.touchCount = 2;
        g.pinchDelta = change;
        return g;
    }
    // A tap where the tile's centre shows on the screen, moved by `offset` map units.
    rt::Gesture TapOn(Tile& tile, rt::Vec3 offset = {}) {
        rt::Gesture g;
        const rt::Vec3 s = camera.WorldToScreen(tile.gameObject().WorldPosition() + offset, {1000.f, 600.f});
        g.position = {s.x, s.y};
        return g;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(1.f / 60.f);
    }
    rt::Vec3& Position() { return cameraObject.transform.localPosition; }

    rt::SceneObject& cameraObject;
    rt::Camera& camera;
    MenuController& menus;
    HarvestPopup& harvest;
    RTS_NewSyntaxe* controller = nullptr;
};

TEST(MapCamera, SwipesPanAndStopAtTheBounds) {
    CameraWorld w;
    w.Position() = {1000.f, 0.f, -900.f};
    const rt::Vec3 before = w.Position();
    const rt::Vec2 screen{1000.f, 600.f}, finger{500.f, 300.f}, moved{100.f, 60.f};
    const auto ground = [&](rt::Vec2 p) { return *w.camera.ScreenToPlaneZ(p, screen, w.grid.gameObject().WorldPosition().z); };
    const rt::Vec3 under = ground(finger);
    w.controller->HandleGesture(w.Swipe(moved));
    // The map follows the finger: what lay under it when it started lies under it now.
    const rt::Vec3 now = ground(finger + moved);
    EXPECT_NEAR(now.x, under.x, 0.01f);
    EXPECT_NEAR(now.y, under.y, 0.01f);
    EXPECT_FLOAT_EQ(w.Position().z, before.z);
    for (int i = 0; i < 20; ++i) w.controller->HandleGesture(w.Swipe({-1000.f, -600.f}));
    EXPECT_FLOAT_EQ(w.Position().x, 4000.f);
    EXPECT_FLOAT_EQ(w.Position().y, -1500.f);
    for (int i = 0; i < 20; ++i) w.controller->HandleGesture(w.Swipe({1000.f, 600.f}));
    EXPECT_FLOAT_EQ(w.Position().x, -600.f);
    EXPECT_FLOAT_EQ(w.Position().y, 1400.f);

    const rt::Vec3 still = w.Position();
    w.controller->HandleGesture(w.Swipe({300.f, 300.f}, 2)); // two fingers neither pan nor tilt
    EXPECT_EQ(w.Position(), still);
    EXPECT_FLOAT_EQ(w.controller->Tilt(), 0.f);
}

// Held for half a second, an arrow key moves the view half a screen that way: what showed at
// that edge comes to the middle.
TEST(MapCamera, ArrowKeysPanTheView) {
    struct Case {
        rt::Key key;
        rt::Vec2 seenAt;
    };
    for (const Case& c : {Case{rt::Key::Right, {1000.f, 300.f}}, Case{rt::Key::Left, {0.f, 300.f}}, Case{rt::Key::Up, {500.f, 0.f}},
                          Case{rt::Key::Down, {500.f, 600.f}}}) {
        CameraWorld w;
        w.Position() = {1000.f, 0.f, -900.f};
        const rt::Vec2 screen{1000.f, 600.f};
        const auto ground = [&](rt::Vec2 p) { return *w.camera.ScreenToPlaneZ(p, screen, w.grid.gameObject().WorldPosition().z); };
        const rt::Vec3 target = ground(c.seenAt);
        rt::Input& input = rt::Input::Of(w.scene);
        input.PostKey(c.key, true);
        w.Frames(30);
        input.PostKey(c.key, false);
        w.Frames(5);
        const rt::Vec3 middle = ground({500.f, 300.f});
        EXPECT_NEAR(middle.x, target.x, 1.f) << static_cast<int>(c.key);
        EXPECT_NEAR(middle.y, target.y, 1.f) << static_cast<int>(c.key);
        EXPECT_FLOAT_EQ(w.Position().z, -900.f);
    }
}

TEST(MapCamera, PinchTiltsBetweenLevelAndThirtyFiveDegrees) {
    CameraWorld w;
    w.Frames(1);
    const float dt = w.scene.deltaTime();
    // Fingers apart (a positive change) tilt the camera back, closer to the map.
    const auto pinchTo = [&](float degrees) { w.controller->HandleGesture(w.Pinch(-degrees / (dt * 5.f))); };
    pinchTo(3.f); // forward from level snaps back
    EXPECT_FLOAT_EQ(w.controller->Tilt(), 0.f);
    EXPECT_FLOAT_EQ(w.Position().z, -900.f);
    pinchTo(-50.f); // to 310, stops at 325
    EXPECT_FLOAT_EQ(w.controller->Tilt(), 325.f);
    EXPECT_FLOAT_EQ(w.Position().z, -500.f);
    pinchTo(17.5f); // half way back to level
    EXPECT_NEAR(w.controller->Tilt(), 342.5f, 1e-3f);
    EXPECT_NEAR(w.Position().z, -700.f, 0.1f);
}

TEST(MapCamera, WheelTiltsLikeAPinchOverTheMapOnly) {
    CameraWorld w;
    rt::Input& input = rt::Input::Of(w.scene);
    const rt::Vec2 map{500.f, 300.f}, card{50.f, 50.f};
    // A raycast target in the top-left corner of the screen, as a pop-up card would be.
    auto& canvas = w.scene.CreateObject("Canvas");
    canvas.AddComponent<rt::Canvas>();
    auto& box = w.scene.CreateObject("Card", &canvas);
    box.AddComponent<rt::RectTransform>().SetFixed({0.f, 0.f}, {0.f, 0.f}, {300.f, 300.f}, {0.f, 0.f});
    box.AddComponent<rt::Image>();
    const struct {
        float notches;
        rt::Vec2 at;
        float tilt, z;
    } steps[] = {
        {1.f, map, 355.f, rt::Lerp(-500.f, -900.f, 30.f / 35.f)},  // a notch up: back from level, closer
        {3.f, card, 355.f, rt::Lerp(-500.f, -900.f, 30.f / 35.f)}, // over the card: not the camera's
        {10.f, map, 325.f, -500.f},                                // stops at 35 degrees back
        {-6.f, map, 355.f, rt::Lerp(-500.f, -900.f, 30.f / 35.f)},
        {-2.f, map, 0.f, -900.f}, // past level snaps to level
        {-1.f, map, 0.f, -900.f},
    };
    for (const auto& s : steps) {
        input.PostWheel({0.f, s.notches}, s.at);
        w.Frames(1);
        EXPECT_NEAR(w.controller->Tilt(), s.tilt, 1e-3f) << s.notches;
        EXPECT_NEAR(w.Position().z, s.z, 0.01f) << s.notches;
    }

    // During a glide the wheel does nothing.
    w.controller->MoveToPosition(w.Position() + rt::Vec3{500.f, 0.f, 0.f});
    input.PostWheel({0.f, 2.f}, map);
    w.Frames(1);
    EXPECT_FLOAT_EQ(w.controller->Tilt(), 0.f);
}

TEST(MapCamera, GlideAimsBelowTheTileByTheTilt) {
    CameraWorld w;
    w.controller->MoveToPosition({100.f, 200.f, 0.f});
    EXPECT_EQ(w.controller->target, (rt::Vec3{100.f, 200.f, -900.f}));
    w.cameraObject.transform.localEulerAngles = {342.5f, 0.f, 0.f};
    w.controller->MoveToPosition({100.f, 200.f, 0.f});
    EXPECT_NEAR(w.controller->target.y, 0.f, 1e-3f);
}

TEST(MapCamera, TapsOpenTheNearestTileButNotWhileGlidingOrLocked) {
    CameraWorld w;
    Tile& below = w.At(14, 8); // touching home, unlocked at the start
    w.Edit(14, 8, [](TileContent& c) { c.tileState = TileState::HasFood; });
    // Near the edge towards its neighbour, where the trigger spheres of both reach.
    w.controller->MoveToPosition(w.cameraObject.transform.localPosition + rt::Vec3{0.f, 50.f, 0.f});
    w.controller->HandleGesture(w.TapOn(below, {0.f, 30.f, 0.f}));
    EXPECT_FALSE(w.harvest.gameObject().activeSelf()) << "a tap during a glide does nothing";
    w.Frames(120);
    ASSERT_FALSE(w.controller->autoMove);
    EXPECT_EQ(w.controller->TileAtScreenPoint({w.TapOn(below, {0.f, 80.f, 0.f}).position}), &below);
    w.controller->HandleGesture(w.TapOn(below, {0.f, 30.f, 0.f}));
    EXPECT_TRUE(w.harvest.gameObject().activeSelf());
    EXPECT_EQ(w.harvest.currentTile(), &below);
    EXPECT_TRUE(w.menus.lockMap);

    // While it is open, another tile opens nothing.
    Tile& other = w.At(16, 8);
    w.Edit(16, 8, [](TileContent& c) { c.tileState = TileState::HasFood; });
    w.menus.OpenMenu("harvest", other);
    EXPECT_EQ(w.harvest.currentTile(), &below);
    w.harvest.ButtonPress(1);
    EXPECT_FALSE(w.menus.lockMap);
    w.menus.OpenMenu("harvest", other);
    EXPECT_EQ(w.harvest.currentTile(), &other);
}

TEST(MenuController, AMissingPopUpLeavesTheMapUnlocked) {
    CameraWorld w;
    w.menus.OpenMenu("ainest", w.At(14, 8));
    EXPECT_FALSE(w.menus.lockMap);
    EXPECT_TRUE(w.Logged("No map pop-up for \"ainest\" on 14 8"));
}

} // namespace
} // namespace myrmica
