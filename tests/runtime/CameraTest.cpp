#include <gtest/gtest.h>

#include <cmath>

#include "runtime/Scene.h"
#include "runtime/render/Camera.h"

namespace {

using rt::Vec2;
using rt::Vec3;

void ExpectNear(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

constexpr Vec2 kScreen{1600, 900};

TEST(Camera, OrthographicMapsItsViewOntoTheScreen) {
    rt::Scene scene;
    auto& o = scene.CreateObject("NestCamera");
    o.transform.localPosition = {260.4f, 100, -50};
    auto& cam = o.AddComponent<rt::Camera>();
    cam.orthographicSize = 80;
    EXPECT_NEAR(cam.Aspect(kScreen), 16.f / 9.f, 1e-5f);

    // The centre of the view is the middle of the screen; up in the world is up on screen.
    ExpectNear(cam.WorldToScreen({260.4f, 100, 0}, kScreen), {800, 450, 50}, 1e-3f);
    ExpectNear(cam.WorldToScreen({260.4f, 180, 0}, kScreen), {800, 0, 50}, 1e-3f);
    const float halfWidth = 80 * 16.f / 9.f;
    ExpectNear(cam.WorldToScreen({260.4f - halfWidth, 20, 0}, kScreen), {0, 900, 50}, 1e-2f);
    EXPECT_NEAR(cam.PixelsPerUnit(50, kScreen), 900.f / 160.f, 1e-4f);

    for (Vec3 world : {Vec3{200, 50, 0}, Vec3{300.5f, 170, 10}, Vec3{260.4f, 100, 3}})
        ExpectNear(cam.ScreenToWorld(cam.WorldToScreen(world, kScreen), kScreen), world, 1e-3f);

    // The ray through a pixel runs straight along the view axis.
    const rt::Ray ray = cam.ScreenPointToRay({0, 0}, kScreen);
    ExpectNear(ray.direction, {0, 0, 1}, 1e-6f);
    ExpectNear(*cam.ScreenToPlaneZ({0, 0}, kScreen), {260.4f - halfWidth, 180, 0}, 1e-2f);

    // A viewport in the right half of the window.
    cam.viewport = {0.5f, 0, 0.5f, 1};
    ExpectNear(cam.WorldToScreen({260.4f, 100, 0}, kScreen), {1200, 450, 50}, 1e-3f);
}

TEST(Camera, TiltedPerspectiveRoundTripsAndHitsTheMapPlane) {
    rt::Scene scene;
    auto& o = scene.CreateObject("MapCamera");
    o.transform.localPosition = {1200, 300, -500};
    o.transform.localEulerAngles = {325, 0, 0}; // tilted back by 35 degrees, looking up the map
    auto& cam = o.AddComponent<rt::Camera>();
    cam.projection = rt::Camera::Projection::Perspective;
    cam.fieldOfView = 60;
    cam.farClip = 5000;

    // The view axis meets the plane 500 / cos(35) ahead, tan(35) * 500 further up the map.
    const float up = 500.f * std::tan(35.f * 3.14159265f / 180.f);
    const auto centre = cam.ScreenToPlaneZ({800, 450}, kScreen);
    ASSERT_TRUE(centre.has_value());
    ExpectNear(*centre, {1200, 300 + up, 0}, 0.05f);
    ExpectNear(cam.WorldToScreen(*centre, kScreen), {800, 450, 500.f / std::cos(35.f * 3.14159265f / 180.f)}, 0.05f);

    // Perspective: a row of the map nearer the camera shows lower on screen and larger.
    const Vec3 near = cam.WorldToScreen({1200, 300, 0}, kScreen);
    const Vec3 far = cam.WorldToScreen({1200, 900, 0}, kScreen);
    EXPECT_GT(near.y, far.y);
    EXPECT_GT(cam.PixelsPerUnit(near.z, kScreen), cam.PixelsPerUnit(far.z, kScreen));

    for (Vec2 pixel : {Vec2{0, 0}, Vec2{1599, 899}, Vec2{100, 800}, Vec2{1500, 300}}) {
        const auto world = cam.ScreenToPlaneZ(pixel, kScreen);
        ASSERT_TRUE(world.has_value()) << pixel.x << "," << pixel.y;
        EXPECT_NEAR(world->z, 0, 1e-4f);
        const Vec3 back = cam.WorldToScreen(*world, kScreen);
        EXPECT_NEAR(back.x, pixel.x, 0.05f);
        EXPECT_NEAR(back.y, pixel.y, 0.05f);
        // And back from a depth instead of the plane.
        const Vec3 atDepth = cam.ScreenToWorld({pixel.x, pixel.y, 700}, kScreen);
        ExpectNear(cam.WorldToScreen(atDepth, kScreen), {pixel.x, pixel.y, 700}, 0.05f);
    }

    // The ray through a pixel passes through the world point that pixel shows.
    const Vec3 target{1400, 650, 0};
    const Vec3 onScreen = cam.WorldToScreen(target, kScreen);
    const rt::Ray ray = cam.ScreenPointToRay({onScreen.x, onScreen.y}, kScreen);
    const float t = -ray.origin.z / ray.direction.z;
    ExpectNear(ray.GetPoint(t), target, 0.05f);

    // Level and looking straight ahead of a plane behind it: no hit.
    o.transform.localEulerAngles = {0, 180, 0};
    EXPECT_FALSE(cam.ScreenToPlaneZ({800, 450}, kScreen).has_value());
}

TEST(Camera, MainIsTheActiveCameraTaggedMainCamera) {
    rt::Scene scene;
    auto& other = scene.CreateObject("Other");
    other.AddComponent<rt::Camera>();
    EXPECT_EQ(rt::Camera::Main(scene), nullptr);
    auto& map = scene.CreateObject("Map");
    map.SetTag("MainCamera");
    auto& mapCam = map.AddComponent<rt::Camera>();
    auto& nest = scene.CreateObject("Nest");
    nest.SetTag("MainCamera");
    auto& nestCam = nest.AddComponent<rt::Camera>();
    EXPECT_EQ(rt::Camera::Main(scene), &mapCam);
    map.SetActive(false);
    EXPECT_EQ(rt::Camera::Main(scene), &nestCam);
    EXPECT_TRUE(nestCam.SeesLayer(10));
    nestCam.cullingMask &= ~rt::LayerMask::Of(10);
    EXPECT_FALSE(nestCam.SeesLayer(10));
}

} // namespace
