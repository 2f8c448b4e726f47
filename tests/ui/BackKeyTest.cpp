// Escape (or a phone's back key) closes what lies on top, as its close control would. The
// build orders below ask for a drone chamber the new colony cannot pay for, so that the build
// panel stays open; the error pop-up is let go first.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "map/Tile.h"
#include "nest/BuildingGridLogic.h"
#include "runtime/input/Input.h"
#include "sim/Command.h"
#include "sim/Driver.h"
#include "support/SimPlay.h"
#include "support/TempFolder.h"
#include "ui/BackToNest.h"
#include "ui/BuildView.h"
#include "ui/GUILink.h"
#include "ui/MenuController.h"
#include "ui/OverlayPanel.h"

namespace myrmica {
namespace {

// Plays scripts through a driver on its own folder and tells what is open on the screen. The
// folder and both streams are declared before the driver because members are made in that order
// and the driver's constructor arguments use all three.
struct KeyDriver {
    explicit KeyDriver(bool tutorialsSeen) : driver(Options(folder, tutorialsSeen), out, err) {}
    static sim::DriverOptions Options(const testsupport::TempFolder& f, bool tutorialsSeen) {
        // This runs while the driver's constructor arguments are worked out, so the settings are
        // on disk before the driver exists. Without them a new game comes up with a tutorial on
        // top.
        if (tutorialsSeen) testsupport::SeenAllTutorials(f);
        sim::DriverOptions o;
        o.dataDir = f.path().string();
        o.language = "keys";
        return o;
    }
    void Run(const std::string& script) {
        std::istringstream in(script);
        driver.Run(in);
    }
    // Down and up get a frame of their own, so the scene sees the key change both ways and a
    // second Press counts as a new one.
    void Press(rt::Key key) {
        rt::Input& input = rt::Input::Of(driver.scene());
        input.PostKey(key, true);
        driver.AdvanceFrames(1);
        input.PostKey(key, false);
        driver.AdvanceFrames(1);
    }
    rt::Scene& scene() { return driver.scene(); }
    std::string Top() {
        const rt::SceneObject* top = OverlayPanel::TopPanel(scene());
        // An empty name stands for no panel on top, so the tests can compare it like any other.
        return top ? top->name() : "";
    }
    bool PopUpOpen() { return MenuController::instance(scene())->OpenPopUp() != nullptr; }
    bool MapShown() { return BackToNest::instance(scene())->MapShown(); }
    bool BuildPanelOpen() { return BuildingGridLogic::instance(scene())->buildPanel->activeInHierarchy(); }
    bool BuildViewOpen() { return scene().FindObjectOfType<BuildView>()->IsOpen(); }

    testsupport::TempFolder folder;
    std::ostringstream out, err;
    sim::Driver driver;
};

// Each case opens something by script, checks that it is there, presses the key once and checks
// that it is gone while what lay under it is unchanged. For the map pop-up, the pop-up must close
// and the map stay shown.
TEST(BackKey, ClosesWhatLiesOnTopOneThingAtATime) {
    struct Case {
        const char* name;
        bool tutorialsSeen;
        const char* script;
        std::function<bool(KeyDriver&)> open;  // true while the thing on top is there
        std::function<bool(KeyDriver&)> under; // what the key must leave as it was
    };
    const Case cases[] = {
        {"a tutorial", false, "new-game\n", [](KeyDriver& d) { return d.Top() == "tutMaster"; },
         [](KeyDriver& d) { return !d.MapShown(); }},
        {"a panel", true, "new-game\nopen NestMaintenance\n", [](KeyDriver& d) { return d.Top() == "NestMaintenance"; },
         [](KeyDriver& d) { return !d.MapShown(); }},
        {"the options during a game", true, "new-game\nopen Options\n", [](KeyDriver& d) { return d.Top() == "Options"; },
         [](KeyDriver& d) { return !d.MapShown(); }},
        {"the panel stack", true, "new-game\nopen LanguagePanel\n", [](KeyDriver& d) { return d.Top() == "languagePanel"; },
         [](KeyDriver& d) { return !d.MapShown(); }},
        {"a map pop-up", true, "new-game\nmap\ntap 16 8\n", [](KeyDriver& d) { return d.PopUpOpen(); },
         [](KeyDriver& d) { return d.MapShown(); }},
        {"the map", true, "new-game\nmap\n", [](KeyDriver& d) { return d.MapShown(); }, [](KeyDriver& d) { return d.Top().empty(); }},
        {"the build panel", true, "new-game\nbuild 6 2 dronebarracks\nwait 2.5\n", [](KeyDriver& d) { return d.BuildPanelOpen(); },
         [](KeyDriver& d) { return d.BuildViewOpen(); }},
    };
    for (const Case& c : cases) {
        // Seven cases with two keys make 14 runs, each on a new driver, so that what Escape closed
        // is there again when Back is tried.
        for (rt::Key key : {rt::Key::Escape, rt::Key::Back}) {
            KeyDriver d(c.tutorialsSeen);
            d.Run(c.script);
            ASSERT_TRUE(c.open(d)) << c.name << ": " << d.err.str();
            d.Press(key);
            EXPECT_FALSE(c.open(d)) << c.name;
            EXPECT_TRUE(c.under(d)) << c.name << ": the key closes one thing only";
        }
    }
}

// Three presses on one driver: the first closes the build panel and leaves the build view, the
// second closes the view, and the third finds nothing to close and must neither open the map nor
// leave the game.
TEST(BackKey, LeavesTheBuildViewLastAndKeepsTheKeyOnTheNestScreen) {
    KeyDriver d(true);
    d.Run("new-game\nbuild 6 2 dronebarracks\nwait 2.5\n");
    ASSERT_TRUE(d.BuildPanelOpen());
    d.Press(rt::Key::Escape);
    EXPECT_TRUE(d.BuildViewOpen());
    d.Press(rt::Key::Escape);
    EXPECT_FALSE(d.BuildViewOpen());
    d.Press(rt::Key::Escape);
    EXPECT_TRUE(d.Top().empty());
    EXPECT_FALSE(d.MapShown());
    EXPECT_TRUE(GUILink::instance(d.scene())->gameCanvas->activeSelf()) << "still playing";
}

} // namespace
} // namespace myrmica
