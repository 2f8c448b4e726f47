#include <gtest/gtest.h>

#include <vector>

#include "nest/Movement.h"
#include "runtime/Scene.h"
#include "support/SimPlay.h"

namespace myrmica::sim {
namespace {

std::vector<rt::Vec3> AntPlaces(rt::Scene& scene) {
    std::vector<rt::Vec3> places;
    for (Movement* m : scene.FindObjectsOfType<Movement>()) places.push_back(m->gameObject().WorldPosition());
    return places;
}

// The nest stands still under the game menu, with no timer asking for a frame (so the app may
// rest), and walks on from the same places once the menu is closed.
TEST(GameMenuPause, TheNestStandsStillUnderTheMenuAndWalksOnAfter) {
    testsupport::Session d;
    d.Run("new-game");
    d.Run("wait 1");
    rt::Scene& scene = d.driver.scene();
    d.Run("open GameMenu");
    const std::vector<rt::Vec3> before = AntPlaces(scene);
    ASSERT_FALSE(before.empty());
    const double clock = scene.timeExact();
    d.Run("wait 3");
    EXPECT_EQ(AntPlaces(scene), before);
    EXPECT_EQ(scene.timeExact(), clock);
    EXPECT_GT(scene.timers().NextRunTime(), scene.timeExact());
    d.Run("press resumeButton");
    d.Run("wait 1");
    EXPECT_NE(AntPlaces(scene), before);
    EXPECT_GT(scene.timeExact(), clock);
    EXPECT_TRUE(d.err.str().empty()) << d.err.str();
}

} // namespace
} // namespace myrmica::sim
