// The nest camera's zoom, drag and build view; the keyboard and drag camera with its tilt.
#include <gtest/gtest.h>

#include <cmath>

#include "../nest/NestWorld.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "ui/CamControl.h"
#include "ui/CameraControl.h"
#include "ui/PinchZoom.h"

namespace myrmica::testing {
namespace {

using rt::PointerPhase;
constexpr float kFrame = 1.f / 60.f;

// A UI panel over the left quarter of the screen.
void AddPanelOnTheLeft(rt::Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<rt::Canvas>();
    auto& panel = scene.CreateObject("Panel", &canvas);
    // 480 by 1080 is a quarter of a 1920 by 1080 screen, so a pointer at x 100 or 300 is over the
    // panel and one at x 1000 is not.
    panel.AddComponent<rt::RectTransform>().SetFixed({0.f, 0.5f}, {0.f, 0.f}, {480.f, 1080.f}, {0.f, 0.5f});
    panel.AddComponent<rt::Image>();
}

// The nest camera looking down on the nest's plane, the way the game scene sets it up.
struct NestCameraWorld {
    // The screen size is set before the first tick because the starting zoom depends on the
    // screen's shape. After that tick the camera has left (300, 30) for the middle of the nest.
    explicit NestCameraWorld(rt::Vec2 screen = {1920.f, 1080.f}) {
        rt::Input::Of(scene).SetScreenSize(screen);
        rt::SceneObject& eye = scene.CreateObject("NestCamera");
        eye.SetTag("MainCamera");
        eye.transform.localPosition = {300.f, 50.f, 30.f};
        eye.transform.localEulerAngles = {90.f, 0.f, 0.f};
        camera = &eye.AddComponent<rt::Camera>();
        zoom = &eye.AddComponent<PinchZoom>();
        zoom->cam = camera;
        scene.Tick(kFrame);
    }
    rt::Vec3 Position() const { return camera->gameObject().WorldPosition(); }
    void Post(int finger, PointerPhase phase, rt::Vec2 at) { rt::Input::Of(scene).PostPointer(finger, phase, at); }
    // A tick after each event gives press, move and release their own frames, so the move is
    // measured from a point the camera has already seen.
    void Drag(rt::Vec2 from, rt::Vec2 to) {
        Post(0, PointerPhase::Down, from);
        scene.Tick(kFrame);
        Post(0, PointerPhase::Move, to);
        scene.Tick(kFrame);
        Post(0, PointerPhase::Up, to);
        scene.Tick(kFrame);
    }
    void ZoomTo(float size) {
        camera->orthographicSize = size;
        camera->gameObject().SetWorldPosition({260.4f, 50.f, 8.3f});
    }

    rt::Scene scene;
    rt::Camera* camera = nullptr;
    PinchZoom* zoom = nullptr;
};

// The size goes by width divided by height: 1.78 gives 80, 2.17 gives 70 and 1.33 gives 105. 1500
// by 1000, at 1.5, falls in with the squarer screen and also gets 105.
TEST(PinchZoom, StartsFullyZoomedOutForTheScreensShape) {
    struct Case {
        rt::Vec2 screen;
        float size;
    };
    const Case cases[] = {{{1920.f, 1080.f}, 80.f}, {{1024.f, 768.f}, 105.f}, {{2340.f, 1080.f}, 70.f}, {{1500.f, 1000.f}, 105.f}};
    for (const Case& c : cases) {
        NestCameraWorld w(c.screen);
        EXPECT_FLOAT_EQ(w.camera->orthographicSize, c.size) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(w.zoom->zoomMax, c.size);
        EXPECT_FLOAT_EQ(w.Position().x, 260.4f) << "fully zoomed out, the view is held in the middle";
        EXPECT_FLOAT_EQ(w.Position().z, 8.3f);
    }
}

// A fifth of the amount is added to the size, then the result is held between 40 and 80: 60 - 10 *
// 0.2 = 58, while 41 - 50 * 0.2 = 31 stops at 40. Sizes already outside are caught too: 120 - 1 =
// 119 comes back as 80.
TEST(PinchZoom, ZoomStopsAtItsBoundsAndPutsAStraySizeBack) {
    NestCameraWorld w;
    struct Case {
        float size, amount, expected;
    };
    const Case cases[] = {
        {60.f, -10.f, 58.f}, {60.f, 10.f, 62.f}, {41.f, -50.f, 40.f}, {79.f, 50.f, 80.f}, {20.f, 5.f, 40.f}, {120.f, -5.f, 80.f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(w.zoom->ZoomedSize(c.size, c.amount), c.expected) << c.size << " by " << c.amount;
}

// The room to move grows from none at size 80 to 69.9 units either way in x, 38 down and 40 up in
// z at size 40. Size 60 is halfway, so x may go 34.95 below 260.4, to 225.45, and z 20 above 8.3,
// to 28.3. The height y passes through untouched.
TEST(PinchZoom, BoundsWidenAsTheViewZoomsIn) {
    NestCameraWorld w;
    struct Case {
        rt::Vec3 wanted;
        float size;
        rt::Vec3 expected;
    };
    const Case cases[] = {
        {{0.f, 5.f, -100.f}, 80.f, {260.4f, 5.f, 8.3f}},   {{0.f, 5.f, -100.f}, 40.f, {190.5f, 5.f, -29.7f}},
        {{900.f, 5.f, 900.f}, 40.f, {330.3f, 5.f, 48.3f}}, {{250.f, 5.f, 10.f}, 40.f, {250.f, 5.f, 10.f}},
        {{0.f, 5.f, 900.f}, 60.f, {225.45f, 5.f, 28.3f}},
    };
    for (const Case& c : cases) {
        const rt::Vec3 p = w.zoom->CalculateZoomDependantPosition(c.wanted, c.size);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.size;
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
        EXPECT_NEAR(p.z, c.expected.z, 1e-3f) << c.size;
    }
}

TEST(PinchZoom, ADragMovesTheViewWithTheFingerExceptOverTheInterface) {
    NestCameraWorld w;
    w.Drag({900.f, 500.f}, {1300.f, 200.f});
    EXPECT_FLOAT_EQ(w.Position().x, 260.4f) << "fully zoomed out a drag cannot move the view";
    EXPECT_FLOAT_EQ(w.Position().z, 8.3f);

    w.ZoomTo(40.f);
    // 13.5 pixels a unit at size 40: 135 pixels to the right and 54 down move the view 10 units
    // left and 4 up, the nest following the finger.
    w.Drag({1000.f, 500.f}, {1135.f, 554.f});
    EXPECT_NEAR(w.Position().x, 250.4f, 1e-3f);
    EXPECT_NEAR(w.Position().z, 12.3f, 1e-3f);
    EXPECT_FLOAT_EQ(w.Position().y, 50.f);

    AddPanelOnTheLeft(w.scene);
    // 200 pixels at 13.5 a unit would move the view about 14.8 units, to x 235.6. That is still
    // inside the bound of 190.5, so a view that stays put was stopped by the panel and not by the
    // bound.
    w.Drag({100.f, 500.f}, {300.f, 500.f});
    EXPECT_NEAR(w.Position().x, 250.4f, 1e-3f) << "a drag over a panel leaves the view alone";
}

// The amount is the change in the distance between the fingers: from 200 to 300 pixels is 100, and
// a fifth of that takes the size from 80 to 60.
TEST(PinchZoom, FingersMovingApartZoomIn) {
    NestCameraWorld w;
    w.Post(0, PointerPhase::Down, {800.f, 500.f});
    w.Post(1, PointerPhase::Down, {1000.f, 500.f});
    w.scene.Tick(kFrame);
    w.Post(0, PointerPhase::Move, {750.f, 500.f});
    w.Post(1, PointerPhase::Move, {1050.f, 500.f});
    w.scene.Tick(kFrame);
    EXPECT_FLOAT_EQ(w.camera->orthographicSize, 80.f - 100.f * 0.2f);
    for (int i = 0; i < 10; ++i) {
        w.Post(0, PointerPhase::Move, {700.f - 40.f * static_cast<float>(i), 500.f});
        w.Post(1, PointerPhase::Move, {1100.f + 40.f * static_cast<float>(i), 500.f});
        w.scene.Tick(kFrame);
    }
    EXPECT_FLOAT_EQ(w.camera->orthographicSize, 40.f) << "a pinch past the closest zoom stops there";

    // Both fingers are lifted where the loop left them, so that the wheel acts alone. Its two
    // notches add 10 to the size.
    w.Post(1, PointerPhase::Up, {1460.f, 500.f});
    w.Post(0, PointerPhase::Up, {340.f, 500.f});
    w.scene.Tick(kFrame);
    rt::Input::Of(w.scene).PostWheel({0.f, -2.f}, {});
    w.scene.Tick(kFrame);
    EXPECT_FLOAT_EQ(w.camera->orthographicSize, 50.f) << "the wheel turned towards the player zooms out";
}

// The wheel zooms about the mouse: the spot of the nest under it stays under it, as far as the
// bounds of the new zoom let the view follow.
TEST(PinchZoom, TheWheelZoomsAboutThePointUnderTheMouse) {
    struct Case {
        float size;
        rt::Vec2 mouse;
    };
    // The sizes are the outer bound, one in between, and 41, just short of the inner bound. Going
    // from 80 to 75, say, the spot under x 1500 would shrink from 80 to 75 units off the middle,
    // so the view would have to shift 5 units to keep it there.
    for (const Case& c : {Case{80.f, {1500.f, 300.f}}, Case{60.f, {300.f, 900.f}}, Case{41.f, {960.f, 540.f}}}) {
        NestCameraWorld w;
        w.ZoomTo(c.size);
        const rt::Vec3 at{c.mouse.x, c.mouse.y, w.camera->nearClip};
        const rt::Vec3 before = w.camera->ScreenToWorld(at, {1920.f, 1080.f});
        rt::Input::Of(w.scene).PostWheel({0.f, 1.f}, c.mouse);
        w.scene.Tick(kFrame);
        ASSERT_LT(w.camera->orthographicSize, c.size) << "a notch away from the player zooms in";
        const rt::Vec3 after = w.camera->ScreenToWorld(at, {1920.f, 1080.f});
        EXPECT_NEAR(after.x, before.x, 1e-3f) << c.size;
        EXPECT_NEAR(after.z, before.z, 1e-3f) << c.size;
        EXPECT_FLOAT_EQ(w.Position().y, 50.f);
    }
}

// A pinch zooms about the fingers' middle: the spot of the nest between them stays there.
TEST(PinchZoom, APinchZoomsAboutTheMiddleOfTheFingers) {
    NestCameraWorld w;
    w.ZoomTo(60.f);
    // Off the screen's middle, so that zooming about the centre would fail: 440 pixels to the
    // right are 48.9 units at size 60 but 39.1 at size 48, and the view has to make up the
    // difference of 9.8.
    const rt::Vec2 middle{1400.f, 350.f};
    const rt::Vec3 at{middle.x, middle.y, w.camera->nearClip};
    const rt::Vec3 before = w.camera->ScreenToWorld(at, {1920.f, 1080.f});
    w.Post(1, PointerPhase::Down, {middle.x - 100.f, middle.y});
    w.Post(2, PointerPhase::Down, {middle.x + 100.f, middle.y});
    w.scene.Tick(kFrame);
    w.Post(1, PointerPhase::Move, {middle.x - 130.f, middle.y});
    w.Post(2, PointerPhase::Move, {middle.x + 130.f, middle.y});
    w.scene.Tick(kFrame);
    ASSERT_FLOAT_EQ(w.camera->orthographicSize, 60.f - 60.f * 0.2f);
    const rt::Vec3 after = w.camera->ScreenToWorld(at, {1920.f, 1080.f});
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.z, before.z, 1e-3f);
}

// The arrow keys pan the nest: what was at the screen's right edge half a second of the right
// key ago now lies a quarter screen height nearer the middle, within the zoom's bounds.
TEST(PinchZoom, ArrowKeysPanTheViewWithinTheBounds) {
    NestCameraWorld w;
    w.ZoomTo(40.f);
    const rt::Vec2 screen{1920.f, 1080.f};
    const rt::Vec3 right = w.camera->ScreenToWorld({1920.f, 540.f, w.camera->nearClip}, screen);
    rt::Input& input = rt::Input::Of(w.scene);
    input.PostKey(rt::Key::Right, true);
    // A key posted once stays down until its release is posted. The 270 pixels expected below are
    // 20 units at 13.5 pixels a unit, or 40 units a second.
    for (int i = 0; i < 30; ++i) w.scene.Tick(kFrame);
    const rt::Vec3 s = w.camera->WorldToScreen(right, screen);
    EXPECT_NEAR(s.x, 1920.f - 270.f, 1.f);
    EXPECT_NEAR(s.y, 540.f, 1e-3f);
    // Ten more seconds at that speed would cover 400 units, far past the 69.9 between the middle
    // and a bound. The check accepts either x bound.
    for (int i = 0; i < 600; ++i) w.scene.Tick(kFrame);
    input.PostKey(rt::Key::Right, false);
    const rt::Vec3 held = w.Position();
    EXPECT_TRUE(std::abs(held.x - 190.5f) < 1e-3f || std::abs(held.x - 330.3f) < 1e-3f) << held.x << ": stopped at a bound";
    w.scene.Tick(kFrame);
    EXPECT_EQ(w.Position(), held) << "released";
}

// The angle becomes the x rotation with its sign turned, while y and z keep 15 and 3. 60 is held
// at 41 and -10 becomes 5, but 2 goes through as it is, so a small positive angle is not raised to
// 5.
TEST(CamControl, TiltsBetweenFiveAndFortyOneDegrees) {
    rt::Scene scene;
    auto& eye = scene.CreateObject("Camera");
    eye.transform.localEulerAngles = {0.f, 15.f, 3.f};
    auto& control = eye.AddComponent<CamControl>();
    struct Case {
        float angle, tilt;
    };
    const Case cases[] = {{30.f, -30.f}, {60.f, -41.f}, {41.f, -41.f}, {-10.f, -5.f}, {2.f, -2.f}};
    for (const Case& c : cases) {
        control.ChangeAngle(c.angle);
        EXPECT_EQ(eye.transform.localEulerAngles, (rt::Vec3{c.tilt, 15.f, 3.f})) << c.angle;
    }
}

TEST(CamControl, DragsAndKeysStayInsideTheField) {
    rt::Scene scene;
    rt::Input& input = rt::Input::Of(scene);
    auto& eye = scene.CreateObject("MapCamera");
    eye.SetTag("MainCamera");
    eye.transform.localPosition = {3900.f, 0.f, -900.f};
    eye.AddComponent<rt::Camera>().orthographicSize = 540.f; // one unit a pixel
    eye.AddComponent<CamControl>();
    scene.Tick(kFrame);

    input.PostPointer(0, PointerPhase::Down, {1000.f, 500.f});
    scene.Tick(kFrame);
    input.PostPointer(0, PointerPhase::Move, {700.f, 600.f});
    scene.Tick(kFrame);
    EXPECT_FLOAT_EQ(eye.WorldPosition().x, 4000.f) << "300 pixels to the left would pass the field's edge";
    EXPECT_NEAR(eye.WorldPosition().y, 100.f, 1e-3f);
    EXPECT_FLOAT_EQ(eye.WorldPosition().z, -900.f);
    input.PostPointer(0, PointerPhase::Up, {700.f, 600.f});
    scene.Tick(kFrame);

    input.PostKey(rt::Key::Left, true);
    input.PostKey(rt::Key::Up, true);
    // A tenth of a second moves the camera 150 units on each axis, 1500 a second: x from 4000 to
    // 3850 and y from 100 to 250.
    scene.Tick(0.1f);
    EXPECT_FLOAT_EQ(eye.transform.localPosition.x, 3850.f);
    EXPECT_NEAR(eye.transform.localPosition.y, 250.f, 1e-3f);

    AddPanelOnTheLeft(scene);
    // Both keys are still held, so without the panel x would go on to 3700. The pointer resting
    // over it stops the keys as well, though no finger is down.
    input.PostPointer(0, PointerPhase::Move, {100.f, 600.f});
    scene.Tick(0.1f);
    EXPECT_FLOAT_EQ(eye.transform.localPosition.x, 3850.f) << "nothing moves while the pointer is over a panel";
}

// The nest in the build view: presses reach the grid's tap handler.
struct BuildViewWorld : NestWorld {
    BuildViewWorld() {
        rt::SceneObject& eye = scene.CreateObject("NestCamera");
        eye.SetTag("MainCamera");
        eye.transform.localPosition = {60.f, -20.f, -50.f};
        camera = &eye.AddComponent<rt::Camera>();
        camera->orthographicSize = 40.f;
        control = &eye.AddComponent<CameraControl>();
        control->cam = camera;
        control->DeactivateBuildView();
        grid.BuildStartingRooms(false);
        grid.MakeItInteractable();
        scene.Tick(kFrame);
    }
    void Tap(rt::Vec2 at) {
        rt::Input& input = rt::Input::Of(scene);
        input.PostPointer(0, PointerPhase::Down, at);
        scene.Tick(kFrame);
        input.PostPointer(0, PointerPhase::Up, at);
        scene.Tick(kFrame);
    }
    // Projects the cell with the camera where it is now, so a point taken before the camera moves
    // no longer matches the cell.
    rt::Vec2 ScreenOf(std::string_view cell) {
        const rt::Vec3 p = camera->WorldToScreen(Cell(cell).WorldPosition(), rt::Input::Of(scene).screenSize());
        return {p.x, p.y};
    }
    rt::Camera* camera = nullptr;
    CameraControl* control = nullptr;
};

TEST(CameraControl, TheBuildViewShowsLayerTenAndPassesTapsToTheGrid) {
    BuildViewWorld w;
    // An obstacle may stand on 5 3, so the taps go to 7 3 when the first obstacle is there.
    const std::string free = w.ObstacleNames().front() == "5 3" ? "7 3" : "5 3";
    EXPECT_FALSE(w.camera->SeesLayer(CameraControl::kBuildViewLayer));
    EXPECT_TRUE(w.camera->SeesLayer(0));
    w.Tap(w.ScreenOf(free));
    EXPECT_FALSE(w.grid.buildPanel->activeSelf()) << "outside the build view a tap only looks";

    w.control->ActivateBuildView();
    EXPECT_TRUE(w.camera->SeesLayer(CameraControl::kBuildViewLayer));
    EXPECT_TRUE(w.control->buildviewactive);
    w.Tap(w.ScreenOf(free));
    EXPECT_TRUE(w.grid.buildPanel->activeSelf());
    EXPECT_EQ(w.grid.temporaryCell.name, free);

    w.grid.buildPanel->SetActive(false);
    w.control->DeactivateBuildView();
    EXPECT_FALSE(w.camera->SeesLayer(CameraControl::kBuildViewLayer));
    EXPECT_FALSE(w.control->buildviewactive);
}

TEST(CameraControl, ATapOnTheInterfaceReachesTheGridWhichIgnoresIt) {
    BuildViewWorld w;
    w.control->ActivateBuildView();
    AddPanelOnTheLeft(w.scene);
    // With the camera 60 units to the right, the cell appears 60 * 13.5 = 810 pixels left of the
    // middle, at x 150 on a 1920 by 1080 screen, well within the panel's 480.
    w.camera->gameObject().transform.localPosition.x = w.Cell("5 3").WorldPosition().x + 60.f;
    const rt::Vec2 under = w.ScreenOf("5 3");
    ASSERT_LT(under.x, 480.f) << "the cell lies under the panel";
    w.Tap(under);
    EXPECT_FALSE(w.grid.buildPanel->activeSelf());
}

} // namespace
} // namespace myrmica::testing
