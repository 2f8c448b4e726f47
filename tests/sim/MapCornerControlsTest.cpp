#include <gtest/gtest.h>

#include <string>

#include "runtime/SceneObject.h"
#include "sim/Driver.h"
#include "support/SimPlay.h"

namespace myrmica::sim {
namespace {

// A card over the map leaves none of the corner controls under it to be pressed through it,
// and gives them back when it closes.
TEST(MapCornerControls, GoWhileACardIsOpen) {
    testsupport::Session d(5);
    d.Run("new-game workers=80");
    d.Run("map");
    rt::SceneObject* screen = d.driver.scene().Find("GameCanvas/MapScreen");
    ASSERT_TRUE(screen);
    auto shown = [screen](const char* control) {
        const rt::SceneObject* o = screen->Find(control);
        return o && o->activeInHierarchy();
    };
    auto coveredWhileOpen = [&](const char* tile) {
        d.Run(std::string("tap ") + tile);
        EXPECT_FALSE(shown("resetCamera")) << tile;
        EXPECT_FALSE(shown("backToNest")) << tile;
        d.Run("press closeButton");
        EXPECT_TRUE(shown("resetCamera")) << tile;
        EXPECT_TRUE(shown("backToNest")) << tile;
    };
    // The exploring card beside home; once explored, the tile's insect's fight set-up card.
    coveredWhileOpen("16 8");
    d.Run("tap 14 8");
    d.Run("press sendWorkers");
    d.Run("nest");
    d.Run("next-turn");
    d.Run("end-turn");
    d.Run("map");
    coveredWhileOpen("14 8");
    EXPECT_TRUE(d.err.str().empty()) << d.err.str();
}

} // namespace
} // namespace myrmica::sim
