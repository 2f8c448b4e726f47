#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "map/GridBuilder.h"
#include "map/Tile.h"
#include "runtime/input/Input.h"
#include "sim/Command.h"
#include "sim/Driver.h"
#include "support/SimPlay.h"
#include "support/TempFolder.h"

namespace myrmica::sim {
namespace {

// A tapped tile is outlined in red while its pop-up is open; however the pop-up is closed
// without an order, the tile gets its own outline back.
TEST(TileMark, ClosingAPopUpGivesTheTileItsOutlineBack) {
    const struct {
        const char* way;
        std::function<void(testsupport::Session&)> close;
    } ways[] = {
        {"its close control", [](testsupport::Session& d) { d.Run("press closeButton"); }},
        {"its CloseMenu", [](testsupport::Session& d) { d.Run("call CloseMenu"); }},
        {"Escape",
         [](testsupport::Session& d) {
             rt::Input::Of(d.driver.scene()).PostKey(rt::Key::Escape, true);
             d.Run("wait 0.1");
             rt::Input::Of(d.driver.scene()).PostKey(rt::Key::Escape, false);
             d.Run("wait 0.1");
         }},
    };
    // Beside home: harvests, explorations and, on this map, insects.
    for (const auto& way : ways) {
        testsupport::Session d(5);
        d.Run("new-game workers=80");
        d.Run("map");
        for (const char* tile : {"14 8", "16 8", "13 8", "17 8", "16 7", "14 7"}) {
            d.Run(std::string("tap ") + tile);
            const Tile* t = GridBuilder::instance(d.driver.scene())->TileNamed(tile);
            ASSERT_TRUE(t);
            way.close(d);
            EXPECT_TRUE(t->BorderColor() == t->borderColor) << tile << " closed by " << way.way;
        }
        EXPECT_TRUE(d.err.str().empty()) << d.err.str();
    }
}

} // namespace
} // namespace myrmica::sim
