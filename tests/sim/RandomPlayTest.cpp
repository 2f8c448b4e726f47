#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/PlayerColonyController.h"
#include "map/GridBuilder.h"
#include "map/Tile.h"
#include "persistence/Hooks/SavedRivals.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "rivals/AIController.h"
#include "rivals/RivalRecords.h"
#include "runtime/serial/RecordWriter.h"
#include "sim/Command.h"
#include "sim/Driver.h"
#include "sim/UiDump.h"
#include "support/SimPlay.h"
#include "support/TempFolder.h"

namespace myrmica::sim {
namespace {

// A bot that plays many short games by pressing whatever it likes, in any order, the way an
// impatient player would: in the nest, on the map and in the panels. Nothing may crash (the
// sanitizer build runs this too), the colony's counts and the rival colonies' must stay sane
// whatever was refused or allowed, every tile's rival ants must belong to a living colony, a
// refused line must change nothing any dump shows, and every save the game writes must load
// again and write the same bytes.
const std::vector<std::string> kVocabulary = {
    "new-game",
    "new-game workers=1 chd=0 protein=0 material=0",
    "new-game workers=500 chd=2000 protein=2000 material=500",
    // With rival colonies on the map.
    "new-game rivals=3",
    "new-game workers=60 rivals=5",
    "load-game",
    "next-turn",
    "next-turn",
    "next-turn",
    "end-turn",
    "end-turn",
    "end-turn",
    "lay-egg",
    "hatch worker",
    "hatch soldier",
    "hatch drone",
    "release-drones",
    "maintenance repair",
    "maintenance remove",
    "maintenance expand",
    "maintenance hibernate",
    "open NestMaintenance",
    "open NestDronePanel",
    "open Options",
    "open LanguagePanel",
    "close",
    "press closeButton",
    "press resetTutorialButton",
    "call TutorialClosed",
    "call TutorialClosed",
    "next-turn",
    "end-turn",
    "wait 0.5",
};

void ExpectSane(Driver& driver, const std::string& where) {
    const auto* colony = driver.scene().Instance<PlayerColonyController>();
    if (!colony) return;
    const std::array<std::pair<const char*, int>, 12> counts{{
        {"workers", colony->WorkerAnts()},
        {"soldiers", colony->SoldierAnts()},
        {"eggs", colony->Eggs()},
        {"larvae", colony->Larva()},
        {"drones", colony->Drones()},
        {"carbohydrates", colony->FoodCarbon()},
        {"protein", colony->FoodProtein()},
        {"material", colony->ConstructionMaterial()},
        {"dead workers", colony->DeadWorkerAnts()},
        {"dead soldiers", colony->DeadSoldierAnts()},
        {"turn", colony->Turn()},
        {"year", colony->YearCounter()},
    }};
    for (const auto& [name, value] : counts) ASSERT_GE(value, 0) << name << " after " << where;
    ASSERT_GE(colony->NestHealth(), 0) << where;
    ASSERT_LE(colony->NestHealth(), 100) << where;
}

// The rival colonies, those joining at the next rival turn with them, and the map's tiles keep
// what any save of theirs must keep; and no colony has fewer than no ants at home. Returns
// whether rival foragers or raiders stand on some tile.
bool ExpectRivalsSane(Driver& driver, const std::string& where) {
    AIController* rivals = AIController::instance(driver.scene());
    const GridBuilder* grid = GridBuilder::instance(driver.scene());
    if (!rivals || !grid) return false;
    std::vector<AI> colonies = rivals->ActiveAIs();
    colonies.insert(colonies.end(), rivals->newAIs.begin(), rivals->newAIs.end());
    std::vector<TileContent> tiles;
    tiles.reserve(grid->cellList.size());
    bool rivalAnts = false;
    for (const auto& tile : grid->cellList) {
        tiles.push_back(tile ? tile->Content() : TileContent{});
        rivalAnts = rivalAnts || tiles.back().aiWorkersOnTile > 0 || tiles.back().aiSoldiersOnTile > 0;
    }
    EXPECT_EQ(RivalRecords::Problem(colonies, tiles), "") << where;
    for (const AI& c : colonies) {
        EXPECT_GE(c.workerAnts, 0) << "rival colony " << c.id << "'s workers at home after " << where;
        EXPECT_GE(c.soldierAnts, 0) << "rival colony " << c.id << "'s soldiers at home after " << where;
    }
    return rivalAnts;
}

// Orders with a place in them: a room on any cell, a tap on a tile near home, a pop-up's
// control, a glance at the feed or the cull panel.
std::string PlacedCommand(std::mt19937& pick) {
    // clang-format off
    static const char* const kRooms[] = {"workerbarracks", "soldierbarracks", "foodstorage", "materialstorage",
                                         "dronebarracks",  "nursery",         "mushroomfarm", "licefarm",
                                         "cemetery",       "maintenance",     "guardpost",   "scouts"};
    static const char* const kOthers[] = {"map",           "nest",          "scout",          "press sendWorkers",
                                          "press sendWorkersButton", "press constructButton", "press cancelButton",
                                          "press upgradeButton",     "feed expand",   "feed 0",  "cull worker",
                                          "cull soldier",            "close",
                                          // The rival nests' and foragers' pop-ups.
                                          "press attack", "press kill_plusButton", "press kill_sendSoldiers",
                                          "press startFightButton", "press fleeButton", "press takeFood",
                                          "press confirmTakeFood", "press enslave", "press confirmEnslave",
                                          "press killColony", "press confirmDestroy", "press captureButton",
                                          "press cap_SendAnts", "press scareButton", "press sc_SendSoldiers",
                                          "press killButton", "wait 6"};
    // clang-format on
    auto below = [&pick](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    switch (below(3)) {
    case 0: return "build " + std::to_string(below(14)) + " " + std::to_string(below(5)) + " " + kRooms[below(12)];
    // Near home mostly; now and then where the rivals nest.
    case 1:
        return below(3) ? "tap " + std::to_string(13 + below(7)) + " " + std::to_string(5 + below(7))
                        : "tap " + std::to_string(7 + below(17)) + " " + std::to_string(3 + below(10));
    default: return kOthers[below(static_cast<int>(std::size(kOthers)))];
    }
}

// What the dumps show: the save record, the interface and the log (counted, since dumping it
// would take it).
struct Dumps {
    std::string save, ui;
    std::size_t logLines = 0;
    bool operator==(const Dumps&) const = default;
};

// Where two dumps part, with a little of each around it.
std::string FirstDifference(const Dumps& a, const Dumps& b) {
    if (a.logLines != b.logLines) return "the log grew by " + std::to_string(b.logLines - a.logLines) + " lines";
    const bool save = a.save != b.save;
    const std::string& x = save ? a.save : a.ui;
    const std::string& y = save ? b.save : b.ui;
    std::size_t at = 0;
    while (at < x.size() && at < y.size() && x[at] == y[at]) ++at;
    const std::size_t from = at > 80 ? at - 80 : 0;
    return std::string(save ? "dump save" : "dump ui") + " was ..." + x.substr(from, 200) + "\nand is ..." + y.substr(from, 200);
}

Dumps DumpsOf(Driver& driver) {
    return {SaveLoad::RecordJson(driver.scene()), DumpUi(driver.scene()), driver.services().log().Entries().size()};
}

// The save on disk, as the game wrote it last, reads back under every rule the loader checks
// and writes the same text again.
void ExpectSaveReadsBack(Driver& driver, const testsupport::TempFolder& folder, const std::string& where) {
    if (!std::filesystem::exists(folder.File("ant.nest"))) return;
    const std::string text = folder.Read("ant.nest");
    SaveValues values;
    std::string problem;
    ASSERT_TRUE(SaveLoad::ParseRecord(text, SaveLoad::MapTiles(driver.scene()), values, problem)) << problem << " after " << where;
    if (const auto* rivals = driver.scene().Instance<SavedRivals>()) {
        ASSERT_EQ(rivals->RecordsProblem(values.activeAI.root(), values.tileList), "") << where;
    }
    ASSERT_EQ(rt::serial::ToJson(values), text) << where;
}

// MYRMICA_SOAK_GAMES plays that many games instead of the usual few, for a long soak by hand.
int Games(int usual) {
    const char* soak = std::getenv("MYRMICA_SOAK_GAMES");
    const int games = soak ? std::atoi(soak) : 0;
    return games > 0 ? games : usual;
}

const char* const kRetry[] = {"next-turn", "end-turn", "new-game", "close"};

struct Tally {
    int games = 0, turns = 0, refused = 0, furthestTurn = 0;
    // Lines after which rival ants stood on the map.
    int rivalsOut = 0;
};

// How the bot plays: with `compareDumps` every refused line is checked to leave every dump as
// it was (which costs two dumps a line); `longGames` are played against rival colonies from
// the start, and go on from turn to turn a third of the time, so that the rivals live long
// enough to forage, raid, grow and die.
struct Style {
    bool compareDumps = false;
    bool longGames = false;
};

// Plays `games` games of random lines (100 each, 240 when long).
Tally PlayRandomGames(int games, Style style, std::uint32_t seed) {
    std::mt19937 pick(seed);
    Tally tally;
    for (int game = 0; game < games; ++game) {
        testsupport::TempFolder folder;
        // Most devices have seen the tutorials, so that the bot's presses reach the game.
        if (game % 4 != 0) testsupport::SeenAllTutorials(folder);
        DriverOptions options;
        options.dataDir = folder.path().string();
        options.seed = static_cast<std::uint64_t>(game) + seed;
        std::ostringstream out, err;
        Driver driver(options, out, err);
        ++tally.games;
        std::string played;
        int turnOfGame = 0;
        bool lastRefused = false, turnEnded = true;
        const bool compareDumps = style.compareDumps;
        Dumps before = compareDumps ? DumpsOf(driver) : Dumps{};
        for (int line = 1; line <= (style.longGames ? 240 : 100); ++line) {
            // An impatient player who was refused often goes on with the game.
            std::string command = pick() % 3 == 0 ? PlacedCommand(pick) : kVocabulary[pick() % kVocabulary.size()];
            if (lastRefused && pick() % 2 == 0) command = kRetry[pick() % std::size(kRetry)];
            if (style.longGames && pick() % 3 == 0) {
                command = turnEnded ? "next-turn" : "end-turn";
                turnEnded = !turnEnded;
            }
            // Every other game, and every long one, is played against rival colonies from its start.
            if (line == 1 && (style.longGames || game % 2 == 1))
                command = game % 2 == 0 ? "new-game workers=200 chd=400 protein=400 material=100 rivals=3" : "new-game workers=60 rivals=5";
            played += command + "\n";
            const std::size_t problems = err.str().size();
            driver.Execute(Command::Parse(command, line));
            const std::string where = "game " + std::to_string(game) + ":\n" + played;
            lastRefused = err.str().size() != problems;
            tally.refused += lastRefused;
            if (compareDumps) {
                Dumps after = DumpsOf(driver);
                if (lastRefused) {
                    EXPECT_TRUE(after == before)
                        << "a refused line changed the game: " << err.str().substr(problems) << FirstDifference(before, after) << "\n"
                        << where;
                }
                before = std::move(after);
            }
            ExpectSane(driver, where);
            tally.rivalsOut += ExpectRivalsSane(driver, where);
            if (command == "end-turn") ExpectSaveReadsBack(driver, folder, where);
            if (::testing::Test::HasFailure()) return tally;
            if (const auto* colony = driver.scene().Instance<PlayerColonyController>()) {
                const int reached = colony->Turn() + 100 * colony->YearCounter();
                tally.turns += reached != turnOfGame;
                turnOfGame = reached;
                tally.furthestTurn = std::max(tally.furthestTurn, reached);
            }
        }
    }
    std::cout << "[ soak     ] " << tally.games << " games, " << tally.turns << " turns, " << tally.refused << " refused lines\n";
    return tally;
}

TEST(RandomPlay, ManyGamesOfRandomOrdersStaySane) {
    const Tally tally = PlayRandomGames(Games(12), {}, 20261222);
    EXPECT_GE(tally.furthestTurn, 3) << "the bot must really play, not only be refused";
}

TEST(RandomPlay, LongGamesAgainstRivalsStaySane) {
    const Tally tally = PlayRandomGames(Games(4), {.longGames = true}, 20261226);
    EXPECT_GE(tally.furthestTurn, 10) << "the rivals must live through many turns";
    EXPECT_GT(tally.rivalsOut, 0) << "the rivals must go out on the map";
}

TEST(RandomPlay, ARefusedLineChangesNoDump) {
    const Tally tally = PlayRandomGames(3, {.compareDumps = true}, 20261224);
    EXPECT_GT(tally.refused, 50);
    EXPECT_GT(tally.turns, 0);
}

} // namespace
} // namespace myrmica::sim
