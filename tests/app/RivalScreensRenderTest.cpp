// The rival screens as the game paints them on a phone-shaped window, after games played
// through the driver (the rival scenario scripts, seed 55). With MYRMICA_RENDER_DIR set the
// frames are kept as PNG files to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/DrawList.h"
#include "app/DrawListBuilder.h"
#include "nest/Ant.h"
#include "runtime/input/Input.h"
#include "sim/Command.h"
#include "sim/Driver.h"
#include "support/SimPlay.h"
#include "support/SoftwareCanvas.h"
#include "support/TempFolder.h"

namespace {

using namespace myrmica;

// Plays driver scripts and paints the scene they lead to. A test calls Play, then Paint, then
// Shows; the game goes on from one Play to the next, so each script starts on the screen the last
// one left.
class RivalScreensRender : public ::testing::Test {
protected:
    // A phone held sideways.
    static constexpr int kWidth = 1560, kHeight = 720;

    void SetUp() override {
        // The tutorials are marked as seen in the data folder before the driver is created on it.
        testsupport::SeenAllTutorials(folder);
        sim::DriverOptions options;
        options.dataDir = folder.path().string();
        options.seed = 55;
        options.language = "en";
        driver = std::make_unique<sim::Driver>(options, out, err);
        canvas = std::make_unique<testsupport::SoftwareCanvas>(kWidth, kHeight, driver->scene().log());
    }
    void TearDown() override {
        // The canvas was given the log of the driver's scene, so it goes before the driver does.
        canvas.reset();
        driver.reset();
    }

    // The scripts of tests/fixtures/scenarios, then `more`, line by line.
    void Play(const std::vector<std::string>& fixtures, const std::string& more = {}) {
        // Joins the fixtures and the extra lines into one script, then runs it command by command.
        std::ostringstream script;
        for (const std::string& f : fixtures)
            script << std::ifstream(std::filesystem::path(MYRMICA_TEST_FIXTURES) / "scenarios" / f).rdbuf();
        script << more;
        std::istringstream lines(script.str());
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            // The scene is asked for anew at each line, so whichever one is current has the
            // phone's size before the command runs.
            rt::Input::Of(driver->scene()).SetScreenSize({kWidth, kHeight});
            const sim::Command command = sim::Command::Parse(line, ++number);
            // Empty() is tested first because words[0] needs a word. Dumps are left out; they are
            // not needed for painting.
            if (!command.Empty() && command.words[0] != "dump") driver->Execute(command);
        }
        // The stream is not cleared between calls, so a refusal also fails each later Play of the
        // same test.
        EXPECT_EQ(err.str(), "") << "refused";
        rt::Input::Of(driver->scene()).SetScreenSize({kWidth, kHeight});
        driver->AdvanceFrames(2);
    }
    void Paint(const char* pngName) {
        // Refills the list that Shows searches, so Shows speaks of the last painted frame.
        app::DrawListBuilder(canvas->painter()).Build(driver->scene(), {kWidth, kHeight}, list);
        canvas->PaintWhole(list);
        canvas->KeepIfAsked(pngName);
    }
    bool Shows(const std::string& part) const {
        // Each text is searched by itself; words split over two texts are not found.
        for (const auto& t : list.texts())
            if (t.text.find(part) != std::string::npos) return true;
        return false;
    }

    // Members are destroyed in reverse order, so the folder and the streams handed to the driver
    // outlive it.
    testsupport::TempFolder folder;
    std::ostringstream out, err;
    std::unique_ptr<sim::Driver> driver;
    std::unique_ptr<testsupport::SoftwareCanvas> canvas;
    app::DrawList list;
};

TEST_F(RivalScreensRender, TheNestScreenFromAttackToEnslavement) {
    Play({"rivals.txt"}, "map\ntap 14 10\nwait 1.5\n");
    Paint("rival-nest.png");
    EXPECT_TRUE(Shows("Fire Ant colony"));
    EXPECT_TRUE(Shows("30/30"));
    ASSERT_NE(driver->scene().FindObjectOfType<Ant>(), nullptr);
    // The ants in the scene must agree with the "30/30" on the screen.
    EXPECT_EQ(driver->scene().FindObjectOfType<Ant>()->aiAntObjects.size(), 30u);

    Play({}, "press attack\npress kill_plusButton\npress kill_plusButton\n");
    Paint("rival-nest-attack.png");
    EXPECT_TRUE(Shows("15"));

    // Leaves the card and the map first, so the fight script begins in the nest.
    Play({}, "press closeButton\nnest\n");
    Play({"rivals-nestfight.txt"});
    Paint("rival-nest-won.png");
    EXPECT_TRUE(Shows("Turns left to decide"));

    Play({}, "press enslave\n");
    Paint("rival-nest-confirm.png");
    // A whole turn is played after confirming, and the nest opened again, before last turn's
    // tribute is looked for.
    Play({}, "press confirmEnslave\npress closeButton\nnest\nnext-turn\nend-turn\nmap\ntap 14 10\nwait 1\n");
    Paint("rival-nest-enslaved.png");
    EXPECT_TRUE(Shows("Enslaved"));
    EXPECT_TRUE(Shows("Tribute last turn"));
}

TEST_F(RivalScreensRender, TheForagerMenuAndItsFight) {
    Play({"rivals.txt", "rivals-foragers.txt"}, "tap 15 11\n");
    Paint("foragers.png");
    EXPECT_TRUE(Shows("10 Fire Ants"));
    // Each choice is left by its own back button before the next is opened.
    Play({}, "press killButton\n");
    Paint("foragers-kill.png");
    Play({}, "press kill_backButton\npress captureButton\n");
    Paint("foragers-capture.png");
    Play({}, "press cap_backButton\npress scareButton\n");
    Paint("foragers-scare.png");
    // The soldiers are sent, a turn passes, and the tile is tapped again to start the fight; after
    // 2.5 seconds it must still be running.
    Play({}, "press sc_backButton\npress killButton\npress kill_sendSoldiers\nnest\nnext-turn\nend-turn\nmap\ntap 15 11\n"
             "press startFightButton\nwait 2.5\n");
    Paint("foragers-fight.png");
    EXPECT_TRUE(Shows("Fighting"));
}

} // namespace
