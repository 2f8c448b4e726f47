#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "map/ClickHandler.h"
#include "map/GridBuilder.h"
#include "map/SnowCover.h"
#include "map/Tile.h"
#include "nest/BuildingGridLogic.h"
#include "nest/RoomLinks.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/WorldText.h"
#include "sim/Command.h"
#include "sim/Driver.h"
#include "support/SimPlay.h"
#include "support/TempFolder.h"
#include "ui/OverlayPanel.h"

namespace myrmica::sim {
namespace {

using testsupport::Play;
using testsupport::Played;
using testsupport::SeenAllTutorials;

TEST(CommandParse, WordsCommentsAndNumbers) {
    const Command c = Command::Parse("  new-game  workers=40 chd=5   # start big", 3);
    EXPECT_EQ(c.line, 3);
    EXPECT_EQ(c.words, (std::vector<std::string>{"new-game", "workers=40", "chd=5"}));
    EXPECT_TRUE(Command::Parse("# only a comment", 1).Empty());
    EXPECT_TRUE(Command::Parse("   \t\r", 1).Empty());
    const auto named = NamedArgs({"workers=40", "chd=", "x"});
    EXPECT_EQ(named.at("workers"), "40");
    EXPECT_EQ(named.at("chd"), "");
    EXPECT_FALSE(named.contains("x"));
    EXPECT_EQ(ParseInt("-12"), -12);
    EXPECT_FALSE(ParseInt("12x"));
    EXPECT_FALSE(ParseInt("99999999999"));
    EXPECT_FALSE(ParseReal("nan"));
    EXPECT_DOUBLE_EQ(*ParseReal("2.5"), 2.5);
}

TEST(DriverOptionsTest, ParsesAndRejects) {
    std::string error;
    auto o = DriverOptions::Parse({"--seed", "42", "--lang", "de", "--data-dir", "/tmp/x", "script.txt"}, error);
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.language, "de");
    EXPECT_EQ(o.script, "script.txt");
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--seed", "x"}, {"--lang", "fr"}, {"--frobnicate"}, {"--log"}, {"a", "b"}}) {
        DriverOptions::Parse(bad, error);
        EXPECT_FALSE(error.empty()) << bad.front();
    }
}

TEST(DriverTest, StartsOnTheMainMenuAndDumpsTheUi) {
    testsupport::TempFolder dir;
    const Played run = Play("dump ui\n", dir.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"screen\":\"mainMenu\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"GUILink.loadGameButton\":{\"shown\":true,\"interactable\":false"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"ErrorPopUpControl.errorMessage\":{\"shown\":false"), std::string::npos) << run.out;
}

TEST(DriverTest, RefusesBadLinesKeepsGoingAndExitsWithTwo) {
    testsupport::TempFolder dir;
    const Played run = Play("frobnicate\nwait x\nwait 0.5\ndump ui\n", dir.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("line 1: malformed: unknown command \"frobnicate\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 2: malformed:"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("\"screen\":\"mainMenu\""), std::string::npos) << "later lines still run";
}

TEST(DriverTest, SameScriptSameOutput) {
    testsupport::TempFolder a, b;
    const std::string script = "wait 3\ndump log\ndump ui\ndump save\n";
    const Played first = Play(script, a.path(), 7);
    const Played second = Play(script, b.path(), 7);
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.status, 0) << first.err;
}

// A data folder that cannot be used is said in the log; the game still starts on its menu.
TEST(DriverTest, AnUnusableDataFolderIsReportedNotFatal) {
    testsupport::TempFolder root;
    root.Write("file", "not a folder");
    std::filesystem::create_directory(root.File("readonly"));
    std::filesystem::permissions(root.File("readonly"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool superuser = ::geteuid() == 0; // permission bits do not stop the superuser
    for (const auto& dir : {root.File("file"), root.File("readonly")}) {
        if (superuser && dir.filename() == "readonly") continue;
        const Played run = Play("dump log\ndump ui\n", dir);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("error: cannot "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("\"screen\":\"mainMenu\""), std::string::npos) << run.out;
    }
    std::filesystem::permissions(root.File("readonly"), std::filesystem::perms::owner_all);
}

} // namespace
} // namespace myrmica::sim

namespace myrmica::sim {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A new colony plays two turns with two eggs; what a player could not do is refused and
// changes nothing; a maintenance order given from its panel shows on the panel and the bar.
TEST(DriverTest, NewGameTurnsEggsAndMaintenance) {
    testsupport::TempFolder dir;
    SeenAllTutorials(dir);
    const Played run = Play("new-game protein=30\n"
                            "lay-egg\nlay-egg\nnext-turn\nend-turn\nnext-turn\nend-turn\n"
                            "dump save\n"
                            "hatch soldier\nmaintenance repair\npress startButton\nnew-game\n"
                            "dump save\n"
                            "hatch worker\nopen NestMaintenance\nlay-egg\nmaintenance repair\n"
                            "dump ui\nclose\ndump save\n",
                            dir.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.err, "line 9: refused: GUILink.hatchSoldiersButton is not shown")) << run.err;
    EXPECT_TRUE(Has(run.err, "line 10: refused: the maintenance panel is not open")) << run.err;
    EXPECT_TRUE(Has(run.err, "line 11: refused: no panel is open")) << run.err;
    EXPECT_TRUE(Has(run.err, "line 12: refused: MainMenu.newGameButton is not shown")) << run.err;
    EXPECT_TRUE(Has(run.err, "line 16: refused: the NestMaintenance panel is open over ActionBar.layEggButton")) << run.err;
    const auto out = Lines(run.out);
    ASSERT_EQ(out.size(), 4u) << run.out;

    // Both eggs have hatched into larvae by the second turn (the stores also depend on the
    // turns' random events, which their own tests cover).
    for (const char* part : {"\"eggs\":0", "\"turn\":2"}) EXPECT_TRUE(Has(out[0], part)) << part << " in " << out[0];
    EXPECT_EQ(out[0], out[1]) << "refused lines change nothing";

    const std::string& ui = out[2];
    EXPECT_TRUE(Has(ui, "\"screen\":\"nest\",\"popup\":null,\"panel\":\"NestMaintenance\"")) << ui;
    EXPECT_TRUE(Has(ui, "\"GUILink.hatchWorkersButton\":{\"shown\":true,\"interactable\":true")) << ui;
    EXPECT_TRUE(Has(ui, "\"GUILink.hatchSoldiersButton\":{\"shown\":false")) << ui;
    EXPECT_TRUE(Has(ui, "\"GUILink.gears\":{\"shown\":true")) << ui;
    EXPECT_TRUE(Has(ui, "\"NestMaintenance.gears\":{\"shown\":true")) << ui;
    EXPECT_TRUE(Has(ui, "\"GUILink.NM_HibernateButton\":{\"shown\":true,\"interactable\":false")) << "spring: no hibernation";
    EXPECT_TRUE(Has(ui, "\"ActionBar.nextTurnButton\":{\"shown\":true,\"interactable\":true")) << ui;

    // Five workers went to repair the nest.
    for (const char* part : {"\"NM_repair\":true"}) EXPECT_TRUE(Has(out[3], part)) << part << " in " << out[3];
}

// The menu's panels open one at a time; the language panel marks the language shown; with no
// save the load-game control cannot be pressed.
TEST(DriverTest, MenuPanelsOpenOneAtATime) {
    testsupport::TempFolder dir;
    const Played run = Play("open Options\nopen LanguagePanel\nclose\nopen LanguagePanel\npress de_Button\n"
                            "dump ui\nclose\nclose\nload-game\nopen KillAnts\ndump log\n",
                            dir.path(), 1, "en");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.err, "line 2: refused: the Options panel is open over MainMenu.languageButton")) << run.err;
    EXPECT_TRUE(Has(run.err, "line 8: refused: no panel is open")) << run.err;
    EXPECT_TRUE(Has(run.err, "line 9: refused: GUILink.loadGameButton cannot be pressed now")) << run.err;
    EXPECT_TRUE(Has(run.err, "line 10: refused: ActionBar.cullButton is not shown")) << run.err;
    EXPECT_TRUE(Has(run.out, "\"panel\":\"languagePanel\"")) << run.out;
    EXPECT_TRUE(Has(run.out, "\"LanguagePanel.de_Button\":{\"shown\":true,\"interactable\":false")) << run.out;
    EXPECT_TRUE(Has(run.out, "\"LanguagePanel.en_Button\":{\"shown\":true,\"interactable\":true")) << run.out;
    EXPECT_TRUE(Has(run.out, "message: Changed language to: German")) << run.out;
    EXPECT_TRUE(Has(run.out, "message: Trying to close from languagePanel\nmessage: languagePanel Panel closed")) << run.out;
}

// The end-of-turn panel holds the nest's orders until it is closed.
// The options open from the main menu over the menu, and during a game over the game.
TEST(DriverTest, TheOptionsOpenOverTheScreenThatAskedForThem) {
    testsupport::TempFolder dir;
    SeenAllTutorials(dir);
    DriverOptions options;
    options.dataDir = dir.path().string();
    std::ostringstream out, err;
    Driver driver(options, out, err);
    const auto run = [&](const std::string& line) { driver.Execute(Command::Parse(line, 1)); };
    const auto parentOfOptions = [&] {
        const rt::SceneObject* top = OverlayPanel::TopPanel(driver.scene());
        return top && top->name() == "Options" ? top->parent()->name() : std::string("(not open)");
    };
    run("open Options");
    EXPECT_EQ(parentOfOptions(), "mainMenu");
    run("close");
    run("new-game");
    run("open Options");
    EXPECT_EQ(parentOfOptions(), "GameCanvas");
    EXPECT_TRUE(err.str().empty()) << err.str();
}

TEST(DriverTest, TheTurnWaitsForThePanel) {
    testsupport::TempFolder dir;
    SeenAllTutorials(dir);
    const Played run = Play("new-game\nnext-turn\nnext-turn\ndump ui\nend-turn\nend-turn\ndump ui\n", dir.path(), 1, "keys");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.err, "line 3: refused: ActionBar.nextTurnButton is not shown")) << run.err;
    EXPECT_TRUE(Has(run.err, "line 6: refused: EventPanelHandler.endTurnButton is not shown")) << run.err;
    const auto out = Lines(run.out);
    ASSERT_EQ(out.size(), 2u) << run.out;
    EXPECT_TRUE(Has(out[0], "\"EventPanelHandler.endTurnButton\":{\"shown\":true,\"interactable\":true")) << out[0];
    EXPECT_TRUE(Has(out[0], "\"EventPanelHandler.seasonText\":{\"shown\":true,\"interactable\":false,"
                            "\"text\":\"Season/Season_term "))
        << out[0];
    EXPECT_TRUE(Has(out[1], "\"EventPanelHandler.storageText\":{\"shown\":false,\"interactable\":false,"
                            "\"text\":\"EventPanel/StorageUnchanged\""))
        << out[1];
    EXPECT_TRUE(Has(out[1], "\"ActionBar.nextTurnButton\":{\"shown\":true,\"interactable\":true")) << out[1];
}

// A tile under a panel (here the map's first tutorial) cannot be tapped until the panel goes.
TEST(DriverTest, TheMapTakesNoTapUnderAPanel) {
    testsupport::TempFolder dir;
    const Played run =
        Play("new-game\ncall TutorialClosed\nmap\ntap 14 8\ncall TutorialClosed\ntap 14 8\ndump ui\n", dir.path(), 1, "keys");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.err, "line 4: refused: the tutMaster panel is open over the map")) << run.err;
    EXPECT_FALSE(Has(run.err, "line 6:")) << run.err;
    EXPECT_TRUE(Has(run.out, "\"popup\":\"ExplorePopUp\"")) << "the second tap opens the tile";
}

// What the map and the nest show, one line per tile and per nest cell, without what is drawn
// at random (landscape turns, sprite variants, walking figures).
std::vector<std::string> WhatIsShown(rt::Scene& scene) {
    const auto shown = [](const rt::SceneObject* o) { return o && o->activeSelf() ? "1" : "0"; };
    const auto colour = [](rt::Color c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
    };
    std::vector<std::string> lines;
    for (const auto& cell : GridBuilder::instance(scene)->cellList) {
        const Tile& t = *cell.get();
        // The home outline alone follows the order of events rather than the state: an
        // exploration next to home lights it up again, preparing the map gives it the colony's
        // colour.
        const bool home = t.tileState() == TileState::Home;
        std::string line = "tile " + t.name() + ": shade " + shown(t.shade()) + shown(t.greyShade()) + shown(t.frozenShade()) + " plate " +
                           shown(t.flathex()) + " border " + (home ? "home" : colour(t.BorderColor()));
        if (const rt::SceneObject* plate = t.flathex()) {
            if (const auto* snow = plate->GetComponent<SnowCover>()) line += " snow " + std::to_string(static_cast<int>(snow->level));
            line += std::string(" fight ") + (plate->Find("FightSign") ? "1" : "0");
        }
        if (const rt::SceneObject* land = t.Biome()) line += " land " + land->name() + " " + shown(land);
        line += std::string(" ants ") + (t.AntMarkerShown() ? (t.AntMarkerPicture() == Tile::MarkerPicture::Workers ? "w" : "s") : "-");
        if (const rt::SceneObject* text = t.textMeshPro()) {
            const auto* label = text->GetComponent<rt::WorldText>();
            line += std::string(" text ") + shown(text) + " \"" + (label ? label->text : "") + "\"";
        }
        const ClickHandler* click = t.clickHandler();
        line += std::string(" tappable ") + (click && click->IsActiveAndEnabled() ? "1" : "0");
        line += std::string(" scouted ") + (t.shade() && t.shade()->Find("ScoutedCHD") ? "1" : "0");
        lines.push_back(std::move(line));
    }
    for (rt::SceneObject* cell : BuildingGridLogic::instance(scene)->childCells) {
        const RoomLinks& r = *cell->GetComponent<RoomLinks>();
        std::string line = "cell " + cell->name() + ": parts " + shown(r.baseRoom.get()) + shown(r.linkTop.get()) +
                           shown(r.linkBottom.get()) + shown(r.linkLeft.get()) + shown(r.linkRight.get()) + shown(r.textFinishedIn.get()) +
                           shown(r.textXTurns.get());
        if (const auto* outline = r.spriteLink ? r.spriteLink->GetComponent<rt::Sprite>() : nullptr)
            line += " outline " + colour(outline->color) + " " + outline->picture.name;
        if (const auto* inside = r.interior ? r.interior->GetComponent<rt::Sprite>() : nullptr) line += " inside " + inside->picture.name;
        if (const auto* turns = r.textXTurns ? r.textXTurns->GetComponent<rt::WorldText>() : nullptr)
            if (r.textXTurns->activeSelf()) line += " turns " + turns->text;
        lines.push_back(std::move(line));
    }
    return lines;
}

// A game is played, the end-of-turn panel's close saves it, and a second run on the same data
// folder loads it: its record is the one the first run last wrote, and its map and nest show
// what the first run's showed.
TEST(DriverTest, ALoadedGameIsTheGameThatWasSaved) {
    testsupport::TempFolder dir;
    SeenAllTutorials(dir);
    DriverOptions options;
    options.dataDir = dir.path().string();
    options.language = "keys";
    std::ostringstream out1, err1, out2, err2;
    Driver first(options, out1, err1);
    // Explore a tile next to home, build a room, play two turns; then harvest the explored
    // tile, explore another and start a second room, and play a turn more.
    std::istringstream script1("new-game workers=80 material=40\n"
                               "map\ntap 14 8\npress sendWorkers\nnest\n"
                               "build 6 2 workerbarracks\n"
                               "next-turn\nend-turn\nnext-turn\nend-turn\n"
                               "map\ntap 14 8\npress sendWorkersButton\ntap 16 8\npress sendWorkers\nnest\n"
                               "build 6 1 nursery\n"
                               "next-turn\nend-turn\n"
                               "dump save\n");
    ASSERT_EQ(first.Run(script1), 0) << err1.str();
    const auto saved = Lines(out1.str());
    ASSERT_EQ(saved.size(), 1u);
    for (const char* part : {"\"tileState\":4", "\"name\":\"6 2\"", "\"name\":\"6 1\""})
        EXPECT_TRUE(Has(saved[0], part)) << part << " in the first run's save";

    options.seed = 99; // nothing the load rebuilds may depend on the game generator
    Driver second(options, out2, err2);
    std::istringstream script2("load-game\ndump save\n");
    ASSERT_EQ(second.Run(script2), 0) << err2.str();
    EXPECT_EQ(Lines(out2.str()), saved);
    const auto loaded = WhatIsShown(second.scene()), played = WhatIsShown(first.scene());
    ASSERT_EQ(loaded.size(), played.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ(loaded[i], played[i]);
}

} // namespace
} // namespace myrmica::sim

namespace myrmica::sim {
namespace {

// Lines no player could give are refused, and the game is left exactly as it was: a new game
// the new-game panel could not make, a wait longer than any the game has, a room on a cell
// that lies under a control of the nest screen (on seed 9 the cells "0 4" and "1 4" lie under
// the map control, which a tap there would press).
TEST(DriverTest, ImpossibleLinesAreRefusedAndChangeNothing) {
    struct Case {
        const char* before; // the game the line meets
        const char* line;
    };
    const Case cases[] = {
        {"", "new-game workers=-5"},
        {"", "new-game rivals=-2147483648"},
        {"", "new-game rivals=6"},
        {"", "new-game chd=100000001"},
        {"new-game\n", "wait 121"},
        {"new-game\n", "wait 86400"},
        {"new-game\n", "build 0 4 workerbarracks"},
        {"new-game\n", "build 1 4 nursery"},
        {"new-game\nbuild 6 2 nursery\n", "build 0 4 workerbarracks"},
    };
    for (const Case& c : cases) {
        testsupport::TempFolder dir;
        SeenAllTutorials(dir);
        const std::string dumps = "dump save\ndump ui\n";
        const Played run = Play(std::string(c.before) + dumps + c.line + "\n" + dumps, dir.path(), 9);
        EXPECT_EQ(run.status, 2) << c.line;
        EXPECT_TRUE(Has(run.err, "line " + std::to_string(Lines(c.before).size() + 3) + ": ")) << c.line << "\n" << run.err;
        const std::vector<std::string> out = Lines(run.out);
        ASSERT_EQ(out.size(), 4u) << c.line << "\n" << run.err;
        EXPECT_EQ(out[0], out[2]) << c.line;
        EXPECT_EQ(out[1], out[3]) << c.line;
    }
    // What the panel can make is not refused, nor anything a script needs beyond the sliders.
    testsupport::TempFolder dir;
    SeenAllTutorials(dir);
    EXPECT_EQ(Play("new-game workers=500 chd=2000 rivals=5\n", dir.path()).status, 0);
}

} // namespace
} // namespace myrmica::sim
