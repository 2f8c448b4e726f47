/*
 * Multiplies the local transforms of three nested objects into one affine map and compares it with
 * the leaf's own TransformPoint. The product runs from the root on the left to the leaf on the
 * right, and the order matters because turns and uneven scales do not commute.
 */
#include <gtest/gtest.h>

#include "runtime/Affine.h"
#include "runtime/Scene.h"

namespace {

// Composed once down the hierarchy, the world placement agrees with the object's own walk up
// its parents, for turned and unevenly scaled parents.
TEST(Affine, ComposedDownAHierarchyPlacesPointsAsTheObjectDoes) {
    rt::Scene scene(1);
    auto& root = scene.CreateObject("Root");
    root.transform = {{3.f, -2.f, 5.f}, {90.f, 0.f, 0.f}, {2.f, 2.f, 2.f}};
    auto& middle = scene.CreateObject("Middle", &root);
    middle.transform = {{1.f, 4.f, 0.f}, {0.f, 30.f, 180.f}, {1.f, 0.5f, 3.f}};
    auto& leaf = scene.CreateObject("Leaf", &middle);
    leaf.transform = {{-2.f, 0.5f, 1.f}, {270.f, 10.f, 45.f}, {1.f, 1.f, 1.f}};
    const rt::Affine world = rt::Affine::Of(root.transform) * rt::Affine::Of(middle.transform) * rt::Affine::Of(leaf.transform);
    for (const rt::Vec3 p : {rt::Vec3{0.f, 0.f, 0.f}, rt::Vec3{1.f, 0.f, 0.f}, rt::Vec3{0.f, 1.f, 0.f}, rt::Vec3{-3.f, 2.f, 7.f}}) {
        const rt::Vec3 expected = leaf.TransformPoint(p), got = world.Apply(p);
        EXPECT_NEAR(got.x, expected.x, 1e-4f);
        EXPECT_NEAR(got.y, expected.y, 1e-4f);
        EXPECT_NEAR(got.z, expected.z, 1e-4f);
    }
    // An axis is a direction, so the expected value is the difference of two placed points, which
    // cancels the translation. Its length keeps the scale.
    const rt::Vec3 axisY = world.Axis(1), expectedY = leaf.TransformPoint({0.f, 1.f, 0.f}) - leaf.TransformPoint({});
    EXPECT_NEAR(axisY.x, expectedY.x, 1e-4f);
    EXPECT_NEAR(axisY.y, expectedY.y, 1e-4f);
    EXPECT_NEAR(axisY.z, expectedY.z, 1e-4f);
}

} // namespace
