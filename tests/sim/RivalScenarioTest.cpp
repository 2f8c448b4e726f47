// Games against the rival colonies through the driver, seed 55: the fire ants' nest beside
// home attacked and won, then in three runs its food taken, the colony enslaved or destroyed;
// and the fire ants' foragers captured, scared away, fought to a victory and fled from. Each run is the shared start (rivals.txt) followed
// by its own scripts. And, seed 5, three rivals and the drones' daughter over three years beside a quiet colony.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "map/TileState.h"
#include "runtime/serial/JsonTree.h"
#include "support/ScenarioRun.h"

namespace myrmica::sim {
namespace {

using testsupport::ScenarioRun;

constexpr std::uint64_t kSeed = 55;
constexpr int kFireAnts = 1000;

// Each rival record of a "dump save" line, in list order.
template <class Visit>
void ForEachColony(const std::string& saveLine, Visit&& visit) {
    rt::serial::JsonTree tree;
    if (!tree.Parse(saveLine)) return;
    const rt::serial::JsonNode& root = tree.root();
    for (std::size_t i = 0; i < root.Size(); ++i) {
        if (root.MemberKey(i) != "activeAI") continue;
        const rt::serial::JsonNode& list = root.MemberValue(i);
        for (std::size_t k = 0; list.IsArray() && k < list.Size(); ++k) visit(list.Element(k));
    }
}

// A rival record's whole-number fields by name, and its number of rooms as "rooms".
std::map<std::string, std::int64_t> Fields(const rt::serial::JsonNode& colony) {
    std::map<std::string, std::int64_t> found;
    for (std::size_t m = 0; m < colony.Size(); ++m) {
        std::int64_t v = 0;
        if (colony.MemberValue(m).GetInteger(v)) found[std::string(colony.MemberKey(m))] = v;
        if (colony.MemberKey(m) == "roomList") found["rooms"] = static_cast<std::int64_t>(colony.MemberValue(m).Size());
    }
    return found;
}

// One rival record of a "dump save" line: its whole-number fields by name; empty when the
// colony is not in the list.
std::map<std::string, std::int64_t> Rival(const std::string& saveLine, int id) {
    std::map<std::string, std::int64_t> fields;
    ForEachColony(saveLine, [&](const rt::serial::JsonNode& colony) {
        auto found = Fields(colony);
        if (found["id"] == id) fields = std::move(found);
    });
    return fields;
}

const TileContent& TileOf(const SaveValues& save, int row, int column) {
    return save.tileList.at(static_cast<std::size_t>(17 * row + column));
}

void SameTwice(const std::vector<std::string_view>& scripts) {
    const ScenarioRun again(scripts, kSeed);
    const ScenarioRun first(scripts, kSeed);
    EXPECT_EQ(first.played().out, again.played().out);
    EXPECT_EQ(first.played().err, again.played().err);
}

// --- The nest -----------------------------------------------------------------------------

const std::vector<std::string_view> kNest{"rivals.txt", "rivals-nestfight.txt"};

std::vector<std::string_view> NestAnd(std::string_view option) {
    std::vector<std::string_view> scripts = kNest;
    scripts.push_back(option);
    return scripts;
}

// What every nest run shares: the attack, the fight, the window. Saves 0 and 1.
void CheckNestFight(const ScenarioRun& run) {
    EXPECT_EQ(run.played().status, 0) << run.played().err;
    ASSERT_GE(run.saves().size(), 2u);
    EXPECT_EQ(run.Where(0, "popup"), "AINestPopUp");
    EXPECT_EQ(run.Control(0, "AINestPopUp.t_aiName").text, "Fire Tile/AntColony");
    EXPECT_TRUE(run.Control(0, "AINestPopUp.attack").interactable);
    EXPECT_FALSE(run.Control(0, "AINestPopUp.takeFood").interactable);
    EXPECT_TRUE(run.Control(0, "AINestPopUp.whiteOverlay").shown);
    // 95 soldiers chosen in fives; plus stops at the colony's own.
    EXPECT_EQ(run.Control(1, "AINestPopUp.kill_amountOfSoldiers").text, "95");
    EXPECT_FALSE(run.Control(1, "AINestPopUp.kill_plusButton").interactable);

    const auto sent = Rival(run.saveLines()[0], kFireAnts);
    EXPECT_EQ(run.saves()[0].playerColony.soldierAnts, 0);
    EXPECT_EQ(TileOf(run.saves()[0], 14, 10).soldiersOnTile, 95);
    EXPECT_EQ(TileOf(run.saves()[0], 14, 10).tileState, TileState::AINestFight);
    EXPECT_TRUE(run.Logged("message: Attacked AI nest at 14 10"));

    // The fight opened over the nest screen, linked to it.
    EXPECT_EQ(run.Where(2, "popup"), "AINestPopUp");
    EXPECT_EQ(run.Where(2, "panel"), "LiveFightPopUp");
    EXPECT_EQ(run.Control(2, "LiveFightPopUp.soldiersFighting").text, "95");

    // Won: the losses are booked on the colony, the window of three turns is open.
    const auto won = Rival(run.saveLines()[1], kFireAnts);
    EXPECT_EQ(won.at("attackTimer"), 3);
    EXPECT_EQ(won.at("totalSoldiers"), 0);
    EXPECT_LT(won.at("totalWorkers"), sent.at("totalWorkers"));
    EXPECT_GE(won.at("threat"), sent.at("threat") + 50 - 1); // the turn takes one away
    EXPECT_EQ(run.Where(3, "panel"), "");
    EXPECT_FALSE(run.Control(3, "AINestPopUp.attack").shown);
    EXPECT_TRUE(run.Control(3, "AINestPopUp.turnPanel").shown);
    EXPECT_EQ(run.Control(3, "AINestPopUp.turnCounter").text, "3");
    EXPECT_TRUE(run.Control(3, "AINestPopUp.takeFood").interactable);
    EXPECT_FALSE(run.Control(3, "AINestPopUp.whiteOverlay").shown);
    const PlayerColony& back = run.saves()[1].playerColony;
    EXPECT_EQ(back.soldierAnts + back.deadSoldierAnts, 95);
}

TEST(RivalScenarioTest, TakingTheFoodOfAWonNest) {
    const ScenarioRun run(NestAnd("rivals-takefood.txt"), kSeed);
    CheckNestFight(run);
    ASSERT_EQ(run.saves().size(), 4u);
    const auto before = Rival(run.saveLines()[1], kFireAnts);
    const auto after = Rival(run.saveLines()[2], kFireAnts);
    EXPECT_TRUE(run.Control(4, "AINestPopUp.confirmTakeFood").shown);
    EXPECT_EQ(after.at("chd"), before.at("chd") / 2);
    EXPECT_EQ(after.at("prot"), before.at("prot") / 2);
    EXPECT_EQ(after.at("attackTimer"), 0);
    const PlayerColony& was = run.saves()[1].playerColony;
    const PlayerColony& now = run.saves()[2].playerColony;
    EXPECT_EQ(now.foodCarbon, was.foodCarbon + before.at("chd") / 2);
    EXPECT_EQ(now.foodProtein, was.foodProtein + before.at("prot") / 2);
    EXPECT_TRUE(run.Logged("message: Took AI nest food"));
    // The window closed: the attack is offered again, the options locked.
    EXPECT_TRUE(run.Control(5, "AINestPopUp.attack").shown);
    EXPECT_FALSE(run.Control(5, "AINestPopUp.takeFood").interactable);
    EXPECT_EQ(Rival(run.saveLines()[3], kFireAnts).at("attackTimer"), 0);
    SameTwice(NestAnd("rivals-takefood.txt"));
}

TEST(RivalScenarioTest, AnEnslavedNestPaysTribute) {
    const ScenarioRun run(NestAnd("rivals-enslave.txt"), kSeed);
    CheckNestFight(run);
    ASSERT_EQ(run.saves().size(), 6u);
    EXPECT_EQ(Rival(run.saveLines()[2], kFireAnts).at("enslavedTimer"), 12);
    EXPECT_EQ(TileOf(run.saves()[2], 14, 10).tileContentName, "Tile/AntColonyEnslaved");
    EXPECT_TRUE(run.Control(4, "AINestPopUp.enslavedStatus").shown);
    EXPECT_TRUE(run.Logged("message: Enslaved AI nest"));
    // Each turn a quarter of the colony's takings reaches the player.
    int paid = 0;
    for (std::size_t i = 3; i < 6; ++i) {
        const auto colony = Rival(run.saveLines()[i], kFireAnts);
        EXPECT_EQ(colony.at("enslavedTimer"), 12 - static_cast<int>(i - 2)) << i;
        paid += static_cast<int>(colony.at("PerTurnCHDIncome") + colony.at("PerTurnProtIncome"));
    }
    EXPECT_GT(paid, 0);
    std::size_t at = 0;
    for (int turn = 0; turn < 3; ++turn, ++at) {
        at = run.Find("message: AI Slavery income: CHD: ", at);
        EXPECT_LT(at, run.log().size()) << turn;
    }
    // The screen shows the status with the last turn's tribute instead of the numbers.
    const auto last = Rival(run.saveLines()[5], kFireAnts);
    EXPECT_FALSE(run.Control(5, "AINestPopUp.attack").shown);
    EXPECT_TRUE(run.Control(5, "AINestPopUp.enslavedStatus").shown);
    EXPECT_EQ(run.Control(5, "AINestPopUp.chdIncome").text, std::to_string(last.at("PerTurnCHDIncome")));
    EXPECT_EQ(run.Control(5, "AINestPopUp.protIncome").text, std::to_string(last.at("PerTurnProtIncome")));
    SameTwice(NestAnd("rivals-enslave.txt"));
}

TEST(RivalScenarioTest, DestroyingAWonNestLeavesItsRuin) {
    const ScenarioRun run(NestAnd("rivals-destroy.txt"), kSeed);
    CheckNestFight(run);
    ASSERT_EQ(run.saves().size(), 4u);
    for (std::size_t i = 2; i < 4; ++i) {
        EXPECT_TRUE(Rival(run.saveLines()[i], kFireAnts).empty()) << i;
        const TileContent& ruin = TileOf(run.saves()[i], 14, 10);
        EXPECT_EQ(ruin.tileState, TileState::AINestDestroyed) << i;
        EXPECT_EQ(ruin.aiID, 0) << i;
        EXPECT_EQ(ruin.tileContentName, "Tile/AntColonyDestroyed") << i;
    }
    EXPECT_EQ(run.saves()[2].playerColony.soldierAnts, run.saves()[1].playerColony.soldierAnts);
    EXPECT_EQ(run.Where(4, "popup"), "");
    EXPECT_EQ(run.Where(4, "screen"), "map");
    EXPECT_TRUE(run.Logged("message: Destroyed AI nest"));
    SameTwice(NestAnd("rivals-destroy.txt"));
}

// --- The foragers -------------------------------------------------------------------------

std::vector<std::string_view> ForagersAnd(std::string_view order) { return {"rivals.txt", "rivals-foragers.txt", order}; }

// Saves 0 and after: the ten foragers found on both tiles.
void CheckForagersFound(const ScenarioRun& run) {
    EXPECT_EQ(run.played().status, 0) << run.played().err;
    ASSERT_GE(run.saves().size(), 1u);
    for (const auto& [row, column] : {std::pair{15, 11}, std::pair{14, 11}}) {
        const TileContent& t = TileOf(run.saves()[0], row, column);
        EXPECT_EQ(t.tileState, TileState::HasEnemy);
        EXPECT_TRUE(t.aiHarvest);
        EXPECT_EQ(t.aiWorkersOnTile, 10);
        EXPECT_EQ(t.aiID, kFireAnts);
    }
}

TEST(RivalScenarioTest, CapturingAndScaringForagers) {
    const ScenarioRun run(ForagersAnd("rivals-capture-scare.txt"), kSeed);
    CheckForagersFound(run);
    ASSERT_EQ(run.saves().size(), 4u);
    EXPECT_EQ(run.Where(0, "popup"), "AIFightPopup");
    EXPECT_EQ(run.Control(0, "AIFightPopup.antsNrnType").text, "10 Fire Ants/Ant_plural");
    EXPECT_EQ(run.Control(0, "AIFightPopup.resAmount").text, "100");
    // 10 foragers: 2 soldiers and 2 workers capture them, 2 soldiers scare them.
    EXPECT_EQ(run.Control(1, "AIFightPopup.cap_AmountOfSoldiers").text, "2");
    EXPECT_EQ(run.Control(1, "AIFightPopup.cap_AmountOfWorkers").text, "2");
    EXPECT_EQ(run.Control(1, "AIFightPopup.cap_SendAnts").text, "Button/Capture");
    EXPECT_EQ(run.Control(2, "AIFightPopup.sc_AmountSoldiers").text, "2");

    const auto found = Rival(run.saveLines()[0], kFireAnts);
    const auto sent = Rival(run.saveLines()[1], kFireAnts);
    EXPECT_EQ(sent.at("threat"), found.at("threat") + 15); // the scare adds nothing
    const TileContent& capturing = TileOf(run.saves()[1], 15, 11);
    EXPECT_EQ(capturing.tileState, TileState::Capturing);
    EXPECT_EQ(capturing.tileContentName, "Tile/Capturing");
    EXPECT_EQ(capturing.soldiersOnTile, 2);
    EXPECT_EQ(capturing.workersOnTile, 2);
    EXPECT_EQ(TileOf(run.saves()[1], 14, 11).tileState, TileState::ScaringAway);
    EXPECT_EQ(run.saves()[1].playerColony.soldierAnts, run.saves()[0].playerColony.soldierAnts - 4);
    EXPECT_EQ(run.saves()[1].playerColony.workerAnts, run.saves()[0].playerColony.workerAnts - 2);

    // The scare always succeeds: the foragers go home, the tile is the colony's.
    const TileContent& scared = TileOf(run.saves()[2], 14, 11);
    EXPECT_TRUE(scared.liberated);
    EXPECT_EQ(scared.aiID, 0);
    EXPECT_EQ(scared.aiWorkersOnTile, 0);
    EXPECT_TRUE(TileOf(run.saves()[2], 15, 11).isDone);
    // One turn later everyone sent is home again, the captives with them.
    const PlayerColony& home = run.saves()[3].playerColony;
    EXPECT_EQ(home.soldierAnts + home.deadSoldierAnts, run.saves()[0].playerColony.soldierAnts);
    EXPECT_GE(home.workerAnts, run.saves()[0].playerColony.workerAnts);
    EXPECT_TRUE(run.Logged("message: Captured AI on 15 11"));
    EXPECT_TRUE(run.Logged("message: Scared away AI on 14 11"));
    SameTwice(ForagersAnd("rivals-capture-scare.txt"));
}

TEST(RivalScenarioTest, FightingForagersToAVictory) {
    const ScenarioRun run(ForagersAnd("rivals-fight-win.txt"), kSeed);
    CheckForagersFound(run);
    ASSERT_EQ(run.saves().size(), 3u);
    EXPECT_EQ(run.Control(0, "AIFightPopup.kill_amountOfSoldiers").text, "10");
    EXPECT_TRUE(run.Control(0, "AIFightPopup.kill_sendSoldiers").interactable);
    const auto found = Rival(run.saveLines()[0], kFireAnts);
    const auto sent = Rival(run.saveLines()[1], kFireAnts);
    EXPECT_EQ(sent.at("threat"), found.at("threat") + 25);
    EXPECT_EQ(TileOf(run.saves()[1], 15, 11).tileState, TileState::Fighting);
    EXPECT_EQ(run.Where(1, "panel"), "LiveFightPopUp");
    EXPECT_EQ(run.Control(2, "LiveFightPopUp.sliderText").text, "<color=green>Victory</color>");
    // The ten foragers died; the tile is free.
    const TileContent& freed = TileOf(run.saves()[2], 15, 11);
    EXPECT_EQ(freed.tileState, TileState::HasFood);
    EXPECT_TRUE(freed.liberated);
    EXPECT_EQ(freed.aiID, 0);
    EXPECT_EQ(freed.tileText, "Tile/Found\n");
    const auto after = Rival(run.saveLines()[2], kFireAnts);
    EXPECT_EQ(after.at("totalWorkers"), sent.at("totalWorkers") - 10);
    SameTwice(ForagersAnd("rivals-fight-win.txt"));
}

TEST(RivalScenarioTest, FleeingAForagerFight) {
    const ScenarioRun run(ForagersAnd("rivals-fight-flee.txt"), kSeed);
    CheckForagersFound(run);
    ASSERT_EQ(run.saves().size(), 2u);
    // 5 soldiers of strength 50 against 10 foragers of 50, a quarter each: 250 against 125.
    EXPECT_EQ(run.Control(0, "AIFightPopup.kill_sliderOutcomeDescr").text, "<color=green>Description/SureVictory</color>");
    EXPECT_EQ(run.Control(1, "LiveFightPopUp.sliderText").text, "<color=orange>Fled</color>");
    const TileContent& kept = TileOf(run.saves()[1], 15, 11);
    EXPECT_EQ(kept.tileState, TileState::HasEnemy);
    EXPECT_TRUE(kept.aiHarvest);
    EXPECT_GT(kept.aiWorkersOnTile, 0);
    EXPECT_LT(kept.aiWorkersOnTile, 10);
    EXPECT_EQ(kept.soldiersOnTile, 0);
    SameTwice(ForagersAnd("rivals-fight-flee.txt"));
}

// --- Three years ------------------------------------------------------------------------

// Three rivals and the drones' daughter over three years with seed 5 (rivals-years.txt). Beyond
// the script: in every dump each tile with rival ants names a living colony, the rooms of the
// first turn of year 2 are new in that turn, and the same script and seed play the same game.
TEST(RivalScenarioTest, ThreeRivalsLiveThreeYears) {
    const ScenarioRun run("rivals-years.txt", 5);
    EXPECT_EQ(run.played().err, "");
    EXPECT_EQ(run.played().status, 0);
    ASSERT_EQ(run.saves().size(), 6u);
    std::vector<std::vector<std::int64_t>> rooms;
    for (std::size_t i = 0; i < run.saves().size(); ++i) {
        std::set<std::int64_t> living;
        std::vector<std::int64_t>& counts = rooms.emplace_back();
        ForEachColony(run.saveLines()[i], [&](const rt::serial::JsonNode& colony) {
            const auto fields = Fields(colony);
            living.insert(fields.at("id"));
            counts.push_back(fields.at("rooms"));
        });
        for (std::size_t k = 0; k < run.saves()[i].tileList.size(); ++k) {
            const TileContent& t = run.saves()[i].tileList[k];
            if (t.aiID == 0 && t.aiWorkersOnTile == 0 && t.aiSoldiersOnTile == 0) continue;
            EXPECT_TRUE(living.contains(t.aiID)) << "dump " << i << ", tile " << k << " names colony " << t.aiID;
        }
    }
    // Dumps 2 and 3: the last turn of year 1 and the first of year 2.
    ASSERT_EQ(rooms[2].size(), 4u);
    ASSERT_EQ(rooms[3].size(), 4u);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(rooms[3][k], rooms[2][k] + 1) << "colony " << k;
    EXPECT_EQ(rooms[3][3], rooms[2][3]) << "the daughter drew no room this year";

    const ScenarioRun again("rivals-years.txt", 5);
    EXPECT_EQ(again.played().out, run.played().out);
    EXPECT_EQ(again.played().err, run.played().err);
}

} // namespace
} // namespace myrmica::sim
