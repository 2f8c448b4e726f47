// The driver's cull command: the cull panel opened from the nest's action bar, its controls.
#include <gtest/gtest.h>

#include <sstream>

#include "core/GameLogic.h"
#include "core/GameScreenModel.h"
#include "core/PlayerColonyController.h"
#include "sim/Command.h"
#include "sim/Driver.h"
#include "support/TempFolder.h"
#include "ui/OverlayPanel.h"

namespace myrmica::sim {
namespace {

// Runs a Driver inside the test process, with string streams in place of the console, and feeds it
// one command line at a time. The tests judge a line by its error text, by the panel on top and by
// the colony's counts.
struct CullDriver {
    // Options writes the settings file into the folder before the driver is constructed, so the
    // driver starts with the tutorials already seen.
    CullDriver() : driver(Options(folder), out, err) {}
    // Every tutorial screen has been seen already, so that none covers the panel (culling
    // a worker would bring up the one about the dead).
    static DriverOptions Options(const testsupport::TempFolder& f) {
        f.Write("settings.json", R"({"int":{"build":0,"dead":0,"drones":0,"eggs":0,"empty":0,"enemy":0,"food":0,)"
                                 R"("harvest":0,"health":0,"overflow":0,"saving":0,"scout":0,"start":0,"winternew":0}})");
        DriverOptions o;
        o.dataDir = f.path().string();
        // Labels then show their keys, such as "Cull/Kill", and the expected texts do not depend
        // on a translation.
        o.language = "keys";
        return o;
    }
    void ShowNest() {
        EXPECT_EQ(Run("new-game workers=3"), "");
        driver.AdvanceFrames(1);
    }
    // Clears the error stream first, so the result belongs to this line alone; an empty result
    // means the line was accepted.
    std::string Run(const std::string& line) {
        err.str("");
        driver.Execute(Command::Parse(line, ++lineNumber));
        return err.str();
    }
    // Returns only what this line printed. Errors are not returned, but they stay in err until the
    // next Run.
    std::string Dumped(const std::string& line) {
        out.str("");
        Run(line);
        return out.str();
    }
    // An empty string stands for no open panel.
    std::string TopPanel() {
        const rt::SceneObject* top = OverlayPanel::TopPanel(driver.scene());
        return top ? top->name() : "";
    }
    // Looked up in the driver's current scene on every call, so no pointer is kept from one
    // command to the next.
    PlayerColonyController& colony() { return *PlayerColonyController::Instance(driver.scene()); }

    // The folder and the streams come before the driver, which is built from them and must be
    // destroyed first.
    testsupport::TempFolder folder;
    std::ostringstream out, err;
    Driver driver;
    int lineNumber = 0;
};

bool Says(const std::string& err, const std::string& part) { return err.find(part) != std::string::npos; }

TEST(CullCommand, RefusesWhatThePlayerCannotCullAndLeavesTheScreenAsItWas) {
    CullDriver d;
    // The refusal names the action bar's button rather than the panel's, because the command has
    // to open the panel the way a player would.
    EXPECT_TRUE(Says(d.Run("cull worker"), "refused: ActionBar.cullButton is not shown")) << "no game yet";
    d.ShowNest();
    const std::string save = d.Dumped("dump save");
    struct Case {
        const char* line;
        const char* says;
    };
    // The table holds two kinds of failure: "refused" for a proper command the colony cannot meet
    // now, and "malformed" for a missing, unknown or surplus word.
    const Case cases[] = {
        {"cull soldier", "refused: KillAnts.killSoldier cannot be pressed: the colony has no soldier at home"},
        {"cull drone", "refused: KillAnts.killDrone cannot be pressed: the colony has no drone"},
        {"cull larva", "refused: KillAnts.killLarva cannot be pressed: the colony has no larva"},
        {"cull", "malformed: cull takes worker, soldier, drone, larva or queen"},
        {"cull beetle", "malformed: cull takes worker"},
        {"cull worker worker", "malformed: cull takes worker"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Says(d.Run(c.line), c.says)) << c.line << ": " << d.err.str();
        // To find that a kill button cannot be pressed, the command has opened the panel itself,
        // so it must close it again after the refusal.
        EXPECT_EQ(d.TopPanel(), "") << c.line << " leaves no panel open";
    }
    EXPECT_EQ(d.Dumped("dump save"), save) << "refused lines change nothing";

    // With the panel open already, a refusal leaves it open.
    EXPECT_EQ(d.Run("open KillAnts"), "");
    EXPECT_TRUE(Says(d.Run("cull larva"), "refused: KillAnts.killLarva"));
    EXPECT_EQ(d.TopPanel(), "KillAnts");
    // Other orders stay blocked while the panel covers the action bar.
    EXPECT_TRUE(Says(d.Run("lay-egg"), "refused: the KillAnts panel is open over ActionBar.layEggButton"));
}

TEST(CullCommand, CullsFromThePanelItOpensAndTheQueenEndsTheGame) {
    CullDriver d;
    d.ShowNest();
    // Set directly on the colony, since the new game was only given workers.
    d.colony().SetSoldierAnts(1);
    d.colony().SetLarva(2);
    // From 3 workers, 1 soldier and 2 larvae this leaves 1, 0 and 1. The dead counts then read 2
    // workers and 1 soldier.
    for (const char* line : {"cull worker", "cull soldier", "cull larva", "cull worker"}) EXPECT_EQ(d.Run(line), "") << line;
    EXPECT_EQ(d.TopPanel(), "KillAnts") << "the panel stays open for the next kill";
    EXPECT_EQ(d.colony().WorkerAnts(), 1);
    EXPECT_EQ(d.colony().SoldierAnts(), 0);
    EXPECT_EQ(d.colony().Larva(), 1);
    EXPECT_EQ(d.colony().DeadWorkerAnts(), 2);
    EXPECT_EQ(d.colony().DeadSoldierAnts(), 1);
    const std::string ui = d.Dumped("dump ui");
    EXPECT_TRUE(Says(ui, "\"panel\":\"KillAnts\"")) << ui;
    // With no soldier left the button stays visible but cannot be pressed, which is what makes a
    // further cull of that kind fail.
    EXPECT_TRUE(Says(ui, "\"KillAnts.killSoldier\":{\"shown\":true,\"interactable\":false,\"text\":\"Cull/Kill\"}")) << ui;
    EXPECT_TRUE(Says(ui, "\"KillAnts.workerCount\":{\"shown\":true,\"interactable\":false,\"text\":\"1\"}")) << ui;
    EXPECT_TRUE(Says(ui, "\"KillAnts.killQueen\":{\"shown\":true,\"interactable\":true")) << ui;

    // Closed first, so that culling the queen has to open the panel again by itself.
    EXPECT_EQ(d.Run("close"), "");
    EXPECT_EQ(d.Run("cull queen"), "");
    EXPECT_TRUE(GameLogic::instance(d.driver.scene())->IsGameOver());
    EXPECT_TRUE(GameScreenModel::instance(d.driver.scene())->gameOverScreenShown);
    // The queen's death is reported as reason 3.
    EXPECT_TRUE(Says(d.Dumped("dump log"), "message: GameOver, Reason: 3"));
    EXPECT_EQ(d.TopPanel(), "gameOverScreen") << "the game-over screen takes over from the panel";
    // The two refusals differ: cull reports the end of the game itself, while next-turn is stopped
    // by the panel lying over its button. The worker count checked last shows that the refused
    // cull took nobody.
    EXPECT_TRUE(Says(d.Run("cull worker"), "refused: the game is over"));
    EXPECT_TRUE(Says(d.Run("next-turn"), "refused: the gameOverScreen panel is open over ActionBar.nextTurnButton"));
    EXPECT_EQ(d.colony().WorkerAnts(), 1);
}

} // namespace
} // namespace myrmica::sim
