#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "runtime/Scene.h"
#include "sim/Command.h"
#include "sim/Driver.h"
#include "support/SimPlay.h"
#include "support/TempFolder.h"

namespace myrmica::sim {
namespace {

// A game is played a little (two eggs laid, harvesters sent) and then left in one of the ways a
// player leaves it (the gear's menu is on the nest screen, so the player goes back there first); Continue must bring back exactly that
// game, not the last end-of-turn save.
TEST(LeavingTheGame, SavesWhatIsOnScreenAndContinueRestoresIt) {
    struct Case {
        const char* way;
        std::function<void(Driver&)> leave;
    };
    const auto run = [](Driver& d, const std::string& line) { d.Execute(Command::Parse(line, 1)); };
    // clang-format off
    const Case cases[] = {
        {"the game menu's main menu", [&](Driver& d) { run(d, "nest"); run(d, "open GameMenu"); run(d, "press mainMenuButton"); }},
        {"the game menu's quit", [&](Driver& d) { run(d, "nest"); run(d, "open GameMenu"); run(d, "press quitButton"); }},
        {"the window closing", [](Driver& d) { d.scene().NotifyApplicationQuit(); }},
        {"the phone sending the app to the background", [](Driver& d) { d.scene().NotifyApplicationPause(true); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        testsupport::TempFolder dir;
        testsupport::SeenAllTutorials(dir);
        DriverOptions options;
        options.dataDir = dir.path().string();
        std::ostringstream out, err;
        {
            Driver driver(options, out, err);
            for (const char* line :
                 {"new-game", "next-turn", "end-turn", "lay-egg", "lay-egg", "map", "tap 14 8", "press sendWorkers", "dump save"})
                run(driver, line);
            c.leave(driver);
        }
        EXPECT_TRUE(err.str().empty()) << c.way << ": " << err.str();
        const std::string played = out.str();
        const testsupport::Played resumed = testsupport::Play("load-game\ndump save\n", dir.path());
        EXPECT_EQ(resumed.status, 0) << c.way << ": " << resumed.err;
        EXPECT_TRUE(resumed.out == played) << c.way << ": the resumed game differs from the one left";
    }
}

TEST(LeavingTheGame, TheMainMenuAndAResumedMenuSaveNothing) {
    testsupport::Session d;
    const auto saved = [&d] { return std::filesystem::exists(d.dir.path() / "ant.nest"); };
    d.driver.scene().NotifyApplicationQuit();
    EXPECT_FALSE(saved()) << "no game was under way";
    for (const char* line : {"new-game", "open GameMenu", "press resumeButton"}) d.Run(line);
    EXPECT_FALSE(saved()) << "going back to the game is not leaving it";
    d.driver.scene().NotifyApplicationPause(false);
    EXPECT_FALSE(saved()) << "coming back from the background is not leaving";
    EXPECT_TRUE(d.err.str().empty()) << d.err.str();
}

} // namespace
} // namespace myrmica::sim
