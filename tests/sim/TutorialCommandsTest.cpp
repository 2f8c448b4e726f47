/*
 * Plays one driver session command by command to check how an open tutorial screen appears in the
 * UI dump and how a command closes it. The order matters: closing is tried with nothing open, then
 * with a screen open.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "sim/Command.h"
#include "sim/Driver.h"
#include "support/TempFolder.h"
#include "ui/TutorialControl.h"

namespace myrmica::sim {
namespace {

TEST(TutorialCommands, TheOpenScreenShowsInTheUiDumpAndClosesLikeItsControl) {
    // Declared before the driver, so the folder outlives it.
    testsupport::TempFolder dir;
    DriverOptions options;
    options.dataDir = dir.path().string();
    std::ostringstream out, err;
    Driver driver(options, out, err);
    auto run = [&](const std::string& line) {
        // Emptying both streams first means each check sees only the latest command's output;
        // str({}) leaves the driver's streams in place.
        out.str({});
        err.str({});
        driver.Execute(Command::Parse(line, 1));
    };

    run("call TutorialClosed");
    EXPECT_EQ(err.str(), "line 1: refused: no tutorial screen is open\n");
    run("dump ui");
    EXPECT_NE(out.str().find(R"("TutorialControl.tutMaster":{"shown":false,)"), std::string::npos) << out.str();

    // What the colony's turn does when a game starts.
    TutorialControl::Instance(driver.scene())->ShowTutorial("start");
    run("dump ui");
    const std::string shown = out.str();
    EXPECT_NE(shown.find(R"("TutorialControl.tutScreens[0]":{"shown":true,"interactable":false,"text":"Welcome, Your Majesty!"})"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find(R"("TutorialControl.tutScreens[1]":{"shown":false)"), std::string::npos) << shown;
    EXPECT_NE(shown.find(R"("TutorialControl.closeButton":{"shown":true,"interactable":true,"text":"Got it!"})"), std::string::npos)
        << shown;

    // The malformed call must leave the screen open, or the plain call after it would be refused.
    run("call TutorialClosed now");
    EXPECT_NE(err.str().find("malformed"), std::string::npos) << err.str();
    run("call TutorialClosed");
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(TutorialControl::Instance(driver.scene())->release);
    run("dump ui");
    EXPECT_NE(out.str().find(R"("TutorialControl.closeButton":{"shown":false)"), std::string::npos) << out.str();
}

} // namespace
} // namespace myrmica::sim
