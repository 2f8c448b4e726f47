#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/PlayerColonyController.h"
#include "sim/Command.h"
#include "sim/Driver.h"
#include "support/TempFolder.h"

namespace myrmica::sim {
namespace {

// A bot that plays many short games by pressing whatever it likes, in any order, the way an
// impatient player would: in the nest, on the map and in the panels. Nothing may crash (the sanitizer build runs this too), and the
// colony's counts must stay sane whatever was refused or allowed.
const std::vector<std::string> kVocabulary = {
    "new-game",
    "new-game workers=1 chd=0 protein=0 material=0",
    "new-game workers=500 chd=2000 protein=2000 material=500",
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

// Orders with a place in them: a room on any cell, a tap on a tile near home, a pop-up's
// control, a glance at the feed or the cull panel.
std::string PlacedCommand(std::mt19937& pick) {
    static const char* const kRooms[] = {"workerbarracks", "soldierbarracks", "foodstorage", "materialstorage",
                                         "dronebarracks",  "nursery",         "mushroomfarm", "licefarm",
                                         "cemetery",       "maintenance",     "guardpost",   "scouts"};
    static const char* const kOthers[] = {"map",           "nest",          "scout",          "press sendWorkers",
                                          "press sendWorkersButton", "press constructButton", "press cancelButton",
                                          "press upgradeButton",     "feed expand",   "feed 0",  "cull worker",
                                          "cull soldier",            "close"};
    auto below = [&pick](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    switch (below(3)) {
    case 0: return "build " + std::to_string(below(14)) + " " + std::to_string(below(5)) + " " + kRooms[below(12)];
    case 1: return "tap " + std::to_string(13 + below(7)) + " " + std::to_string(5 + below(7));
    default: return kOthers[below(static_cast<int>(std::size(kOthers)))];
    }
}

// MYRMICA_SOAK_GAMES plays that many games instead of the usual few, for a long soak by hand.
int Games() {
    const char* soak = std::getenv("MYRMICA_SOAK_GAMES");
    const int games = soak ? std::atoi(soak) : 0;
    return games > 0 ? games : 20;
}

TEST(RandomPlay, ManyGamesOfRandomOrdersStaySane) {
    std::mt19937 pick(20261222);
    int furthestTurn = 0; // the bot must really play, not only be refused
    const int games = Games();
    for (int game = 0; game < games; ++game) {
        testsupport::TempFolder folder;
        DriverOptions options;
        options.dataDir = folder.path().string();
        options.seed = static_cast<std::uint64_t>(game);
        std::ostringstream out, err;
        Driver driver(options, out, err);
        std::string played;
        for (int line = 1; line <= 100; ++line) {
            const std::string command = pick() % 3 == 0 ? PlacedCommand(pick) : kVocabulary[pick() % kVocabulary.size()];
            played += command + "\n";
            driver.Execute(Command::Parse(command, line));
            ExpectSane(driver, "game " + std::to_string(game) + ":\n" + played);
            if (::testing::Test::HasFatalFailure()) return;
            if (const auto* colony = driver.scene().Instance<PlayerColonyController>())
                furthestTurn = std::max(furthestTurn, colony->Turn() + 100 * colony->YearCounter());
        }
    }
    EXPECT_GE(furthestTurn, 3);
}

} // namespace
} // namespace myrmica::sim
