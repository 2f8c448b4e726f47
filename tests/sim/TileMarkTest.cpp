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
    const auto run = [](Driver& d, const std::string& line) { d.Execute(Command::Parse(line, 1)); };
    const struct {
        const char* way;
        std::function<void(Driver&)> close;
    } ways[] = {
        {"its close control", [&](Driver& d) { run(d, "press closeButton"); }},
        {"its CloseMenu", [&](Driver& d) { run(d, "call CloseMenu"); }},
        {"Escape",
         [&](Driver& d) {
             rt::Input::Of(d.scene()).PostKey(rt::Key::Escape, true);
             run(d, "wait 0.1");
             rt::Input::Of(d.scene()).PostKey(rt::Key::Escape, false);
             run(d, "wait 0.1");
         }},
    };
    // Beside home: harvests, explorations and, on this map, insects.
    for (const auto& way : ways) {
        testsupport::TempFolder dir;
        testsupport::SeenAllTutorials(dir);
        DriverOptions o;
        o.dataDir = dir.path().string();
        o.seed = 5;
        std::ostringstream out, err;
        Driver d(o, out, err);
        run(d, "new-game workers=80");
        run(d, "map");
        for (const char* tile : {"14 8", "16 8", "13 8", "17 8", "16 7", "14 7"}) {
            run(d, std::string("tap ") + tile);
            const Tile* t = GridBuilder::instance(d.scene())->TileNamed(tile);
            ASSERT_TRUE(t);
            way.close(d);
            EXPECT_TRUE(t->BorderColor() == t->borderColor) << tile << " closed by " << way.way;
        }
        EXPECT_TRUE(err.str().empty()) << err.str();
    }
}

} // namespace
} // namespace myrmica::sim
