// The rival controller: placing colonies, founding daughters, taking back what comes home and
// removing a colony from the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "map/HexGrid.h"
#include "rivals/RivalWorld.h"

namespace myrmica::testing {
namespace {

// Checks the rival controller against a small world built afresh in each test, so that colonies,
// tiles, events and log start clean. Colonies enter by InitializeAI, by AddDroneAI or straight
// through the world's Colony helper, and the checks then compare the two sides that must agree:
// the colony's record (id, colour, x, y, nest pointer) and the tile it sits on. Tiles are
// addressed row first, so a colony's tile is At(y, x) and "22 11" is row 22, column 11. Founded
// colonies wait in newAIs until AITurn moves them to the active list. Failures show up as recorded
// events or log texts, not as exceptions.
TEST(AIController, ANewGamePlacesEachColonyOnAHiddenNestOutsideTheStripRoundHome) {
    RivalWorld w(7);
    w.rivals.InitializeAI(3);
    const auto& colonies = w.rivals.ActiveAIs();
    ASSERT_EQ(colonies.size(), 3u);
    std::set<std::string> nests;
    for (std::size_t i = 0; i < colonies.size(); ++i) {
        const AI& c = colonies[i];
        EXPECT_EQ(c.colorIndex, static_cast<int>(i));
        EXPECT_EQ(c.id, 1000 + static_cast<int>(i));
        // The two checks together give the allowed area: columns 3 to 12 and rows 7 to 23, less
        // the block of columns 7 to 9 and rows 9 to 21. A colony at column 8, row 8 passes, one at
        // column 8, row 9 does not.
        EXPECT_TRUE(c.x >= 3 && c.x <= 12 && c.y >= 7 && c.y <= 23) << c.x << " " << c.y;
        EXPECT_FALSE(c.x >= 7 && c.x <= 9 && c.y >= 9 && c.y <= 21) << c.x << " " << c.y;
        Tile& nest = w.At(c.y, c.x);
        EXPECT_EQ(c.aiNest.get(), &nest);
        EXPECT_EQ(nest.tileState(), TileState::AINest);
        EXPECT_EQ(nest.AiID(), c.id);
        EXPECT_EQ(nest.AIColor(), c.colorIndex);
        ASSERT_NE(nest.Biome(), nullptr);
        EXPECT_EQ(nest.Biome()->name(), "AINest");
        EXPECT_FALSE(nest.Biome()->activeSelf()) << "a nest nobody has found stays hidden";
        nests.insert(nest.name());
    }
    // A set drops repeated names, so three names left means that no two colonies were given the
    // same tile.
    EXPECT_EQ(nests.size(), 3u);
}

// Column 8 crosses the forbidden block, which leaves just rows 7, 8, 22 and 23 of the allowed 7 to
// 23. One seed seldom proves much here, so 400 worlds are drawn and the rows that occur are
// collected; the check for an empty set keeps the loop over rows from passing with nothing to
// test.
TEST(AIController, AColonyInColumnEightLiesAboveOrBelowTheStrip) {
    std::set<int> rows;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        RivalWorld w(seed);
        AI colony;
        if (!w.rivals.PickNest(colony, 0, 0)) continue;
        if (colony.x == 8) rows.insert(colony.y);
    }
    EXPECT_FALSE(rows.empty());
    for (const int row : rows) EXPECT_TRUE(row == 7 || row == 8 || row == 22 || row == 23) << row;
}

// With the whole area occupied, a search that redraws until it hits a free tile would never end.
// The loops fill 7 columns of 17 rows and 3 columns of 4 rows, 131 nests in all. PickNest must
// then return null, and AddDroneAI must turn that null into an event and leave newAIs empty.
TEST(AIController, AColumnWithNoFreeRowPlacesNothingInsteadOfDrawingForEver) {
    RivalWorld w(1);
    // Fill every allowed row of every column.
    for (int column = 3; column <= 12; ++column)
        for (int row = 7; row <= 23; ++row)
            if (column < 7 || column > 9 || row < 9 || row > 21) w.Colony(AntRole::AIHoney, row, column);
    AI colony;
    EXPECT_EQ(w.rivals.PickNest(colony, 0, 0), nullptr);
    w.rivals.AddDroneAI(false, AntRole::AIFireAnt);
    EXPECT_TRUE(w.rivals.newAIs.empty());
    EXPECT_EQ(w.Events().back(), "AINestNullOnCreate");
}

// Passing true founds a daughter near home, on one of a fixed set of tiles, with ids counted from
// 2000 instead of 1000. The draw order is left open: the test compares the set of names, which can
// match only if the eleven nests are all different.
TEST(AIController, DroneDaughtersTakeTheElevenTilesRoundHomeAndTheTwelfthFails) {
    RivalWorld w(3);
    std::set<std::string> nests;
    for (int i = 0; i < 11; ++i) {
        w.rivals.AddDroneAI(true, AntRole::standard);
        ASSERT_EQ(w.rivals.newAIs.size(), static_cast<std::size_t>(i + 1));
        const AI& c = w.rivals.newAIs.back();
        EXPECT_EQ(c.id, 2000 + i);
        Tile& nest = w.At(c.y, c.x);
        EXPECT_EQ(nest.tileState(), TileState::AINestexplored) << "the player knows a daughter's nest";
        EXPECT_TRUE(nest.Biome()->activeSelf());
        nests.insert(nest.name());
    }
    EXPECT_EQ(nests, (std::set<std::string>{"13 8", "14 7", "14 8", "16 7", "16 8", "17 8", "12 7", "12 8", "15 9", "18 7", "18 8"}));
    // No event may exist before the twelfth call; that way the single AINestNullOnCreate found
    // after it must come from that call.
    EXPECT_TRUE(w.Events().empty());
    w.rivals.AddDroneAI(true, AntRole::standard);
    EXPECT_EQ(w.rivals.newAIs.size(), 11u);
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"AINestNullOnCreate"}));
    // The founded ones join at the end of the rival turn.
    EXPECT_TRUE(w.rivals.ActiveAIs().empty());
    // The daughters become active only here. Code that looks up a colony in ActiveAIs between its
    // founding and the end of AITurn does not find it.
    w.rivals.AITurn();
    EXPECT_EQ(w.rivals.ActiveAIs().size(), 11u);
    EXPECT_TRUE(w.rivals.newAIs.empty());
}

// The amounts build on one another, so the order of calls matters. Returning ants add to those at
// home (30 + 5 = 35) but not to the total, which is why four dead workers leave 30 - 4 = 26. The
// second number of "deadworker" is added to the threat, 100 + 7 = 107. Soldiers and threat stop at
// zero however much is taken away.
TEST(AIController, ReceiverAppliesWhatComesHome) {
    RivalWorld w;
    AI& c = w.Colony(AntRole::AIFireAnt, 7, 4);
    const int id = c.id;
    w.rivals.Receiver(id, "worker", 5, 0);
    w.rivals.Receiver(id, "soldier", 3, 0);
    EXPECT_EQ(c.workerAnts, 35);
    EXPECT_EQ(c.soldierAnts, 13);
    w.rivals.Receiver(id, "deadworker", 4, 7);
    EXPECT_EQ(c.TotalWorkers(), 26);
    EXPECT_EQ(c.Threat(), 107);
    w.rivals.Receiver(id, "deadsoldier", 20, 0);
    EXPECT_EQ(c.TotalSoldiers(), 0);
    w.rivals.Receiver(id, "threat", -500, 0);
    EXPECT_EQ(c.Threat(), 0);
    w.rivals.Receiver(id, "chd", 30, 0);
    EXPECT_EQ(c.CHD(), 80);
    EXPECT_EQ(c.PerturnCHDCollector(), 30);
    // Protein over the cap: the store is full, the turn's takings count in full.
    w.rivals.Receiver(id, "prot", 140, 0);
    EXPECT_EQ(c.Prot(), 150);
    EXPECT_EQ(c.PerturnProtCollector(), 140);
    EXPECT_TRUE(w.Events().empty());

    // The two failures differ: an unknown kind of goods is only logged, while an unknown colony id
    // is logged and also recorded as an event. The exact one-entry list at the end holds both
    // halves of that rule.
    w.rivals.Receiver(id, "honey", 3, 0);
    EXPECT_TRUE(w.Logged("Error in Receiver"));
    w.rivals.Receiver(4242, "worker", 3, 0);
    EXPECT_TRUE(w.Logged("AI not found in Receiver"));
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"AInotFoundinReceiver"}));
}

// Ids follow the order of creation, so the two colonies are 1000 and 1001. Lookups that find
// nothing answer with a value the caller must test for: "Not found", 0 or a null tile. Colour
// indexes outside the table are clamped to its ends, 9 to entry 6 and -2 to entry 0.
TEST(AIController, LookupsNameColourAndFindColonies) {
    RivalWorld w;
    w.Colony(AntRole::AIHoney, 8, 4);
    w.Colony(AntRole::AIDriver, 22, 11);
    EXPECT_EQ(w.rivals.GetAIName(1001), "Driver");
    EXPECT_EQ(w.rivals.GetAIName(7), "Not found");
    EXPECT_EQ(w.rivals.GetAllAIs(), "1000\n1001\n");
    ASSERT_NE(w.rivals.FindAIByTile("22 11"), nullptr);
    EXPECT_EQ(w.rivals.FindAIByTile("22 11")->id, 1001);
    EXPECT_EQ(w.rivals.FindAIByTile(""), nullptr);
    EXPECT_EQ(w.rivals.FindAIByTile("22 12"), nullptr);
    EXPECT_EQ(w.rivals.GetAntType(1000), static_cast<int>(AntRole::AIHoney));
    EXPECT_EQ(w.rivals.GetAntType(99), 0);
    EXPECT_EQ(w.rivals.SpawnAnts(1001), &w.At(22, 11));
    EXPECT_EQ(w.rivals.GetAntColor(9), w.rivals.antColors[6]);
    EXPECT_EQ(w.rivals.GetAntColor(-2), w.rivals.antColors[0]);
    EXPECT_EQ(w.rivals.GetAntColor(2), w.rivals.antColors[2]);
    EXPECT_TRUE(w.rivals.CheckIFIDExists(1001));
    EXPECT_FALSE(w.rivals.CheckIFIDExists(1002));
}

// What removing a colony leaves on each kind of tile it held.
struct DestroyCase {
    const char* what;
    TileState before;
    bool nest; // the colony's nest, else a tile its ants stand on
    int chd;
    // Chooses how the rivals get onto a field tile: above zero they are set as soldiers of a raid,
    // at zero twelve foragers are added through AddAIToTile. Nest rows ignore it.
    int aiSoldiers;
    TileState after;
    bool insects; // TileHasEnemy afterwards
    // The expected name of the tile's landscape; null skips that check, as the field rows do.
    const char* landscape;
};

class AIControllerDestroy : public ::testing::TestWithParam<DestroyCase> {};

TEST_P(AIControllerDestroy, EveryTileOfTheColonyIsCleared) {
    const DestroyCase& c = GetParam();
    RivalWorld w;
    AI& colony = w.Colony(AntRole::AIFireAnt, 8, 4);
    const int id = colony.id;
    Tile& nest = w.At(8, 4);
    Tile& field = w.At(9, 5);
    Tile& t = c.nest ? nest : field;
    t.SetTileState(c.before);
    if (!c.nest) {
        t.SetTileContentCarbon(c.chd);
        t.SetTileContentNameOriginal("Fruits");
        if (c.aiSoldiers > 0) {
            t.SetAiID(id);
            t.SetAISoldiersOnTile(c.aiSoldiers);
            t.SetTileHasAIAnts(true);
        } else {
            t.AddAIToTile(id, colony.colorIndex, colony.AIDifficulty(), 12);
        }
    } else {
        t.SetWorkersOnTile(6);
        t.SetSoldiersOnTile(4);
    }
    // Read before DestroyAI, because removing an explored or revealed nest sends the player's 6
    // workers and 4 soldiers on it home and changes both counts.
    const int workersHome = w.colony.WorkerAnts(), soldiersHome = w.colony.SoldierAnts();
    w.rivals.DestroyAI(colony);
    EXPECT_TRUE(w.rivals.ActiveAIs().empty());
    EXPECT_EQ(t.tileState(), c.after) << c.what;
    EXPECT_EQ(t.TileHasEnemy(), c.insects) << c.what;
    EXPECT_EQ(t.AiID(), 0);
    EXPECT_EQ(t.AIWorkersOnTile() + t.AISoldiersOnTile(), 0);
    EXPECT_FALSE(t.TileHasAIAnts());
    if (c.landscape) {
        ASSERT_NE(t.Biome(), nullptr);
        EXPECT_EQ(t.Biome()->name(), c.landscape) << c.what;
    }
    if (c.before == TileState::AINestexplored || c.before == TileState::AINestrevealed) {
        EXPECT_EQ(w.colony.WorkerAnts(), workersHome + 6);
        EXPECT_EQ(w.colony.SoldierAnts(), soldiersHome + 4);
        EXPECT_EQ(t.WorkersOnTile() + t.SoldiersOnTile(), 0) << "home means home";
    }
    // A nest that was never found must turn into an ordinary hidden tile again: forbidden, forest,
    // with empty content, and nothing to show that a colony lived there.
    if (c.before == TileState::AINest) {
        EXPECT_EQ(t.TileContentName(), "Tile/Empty");
    }
}

// For field tiles the food decides what remains. Foragers or raiders on a tile with 25
// carbohydrate leave HasFood, raiders on a tile without any leave the insects in possession, and a
// hidden tile stays Forbidden even though it holds food.
INSTANTIATE_TEST_SUITE_P(
    Tiles, AIControllerDestroy,
    ::testing::Values(
        DestroyCase{"hidden nest", TileState::AINest, true, 0, 0, TileState::Forbidden, false, "forest"},
        DestroyCase{"explored nest", TileState::AINestexplored, true, 0, 0, TileState::AINestDestroyed, false, "AINestDestroyed"},
        DestroyCase{"revealed nest", TileState::AINestrevealed, true, 0, 0, TileState::AINestDestroyed, false, "AINestDestroyed"},
        DestroyCase{"nest the player ruined", TileState::AINestDestroyed, true, 0, 0, TileState::AINestDestroyed, false, "AINestDestroyed"},
        DestroyCase{"foragers on food", TileState::HasEnemy, false, 25, 0, TileState::HasFood, false, nullptr},
        DestroyCase{"foragers on a hidden tile", TileState::Forbidden, false, 25, 0, TileState::Forbidden, false, nullptr},
        DestroyCase{"raid on insects", TileState::Depleted, false, 0, 9, TileState::HasEnemy, true, nullptr},
        DestroyCase{"raid on the player's harvest", TileState::Fighting, false, 25, 9, TileState::HasFood, false, nullptr}));

TEST(AIController, SavedColoniesComeBackWithTheirNestsAndTheirForagers) {
    RivalWorld w(11);
    w.rivals.InitializeAI(2);
    AI& first = w.rivals.ActiveAIs()[0];
    // The timer, the extra room and the foragers move the state away from what a new colony has,
    // so a field dropped on saving or loading would show in the comparisons. They must be set
    // before the records are taken.
    first.SetEnlsavedTimer(5);
    first.roomList.emplace_back("8 3", RoomType::nursery);
    Tile& field = w.At(12, 3);
    field.SetContent([] {
        TileContent c;
        c.chd = 40;
        c.tileState = TileState::HasFood;
        return c;
    }());
    field.AddAIToTile(first.id, first.colorIndex, first.AIDifficulty(), 8);
    const rt::serial::JsonValue saved = w.rivals.ActiveAIRecords();
    const std::vector<AI> before = w.rivals.ActiveAIs();

    // As a load does it: the records, then the tiles (whose foragers wait for their nest),
    // then the colonies' start.
    RivalWorld loaded(11);
    loaded.rivals.RestoreActiveAI(saved.root());
    for (std::size_t i = 0; i < w.grid.cellList.size(); ++i) loaded.grid.TileAt(i)->SetContent(w.grid.TileAt(i)->Content());
    loaded.At(12, 3).SetAIWorkersOnTile(8);
    EXPECT_EQ(loaded.rivals.tilestospawnants.size(), 1u);
    // A count of -1 starts the restored records instead of placing new colonies. It has to follow
    // the tiles: it ties each record to its nest in this world by x and y, and only then can the
    // queued foragers be sent out, which empties the queue.
    loaded.rivals.InitializeAI(-1);
    EXPECT_TRUE(loaded.rivals.tilestospawnants.empty());
    ASSERT_EQ(loaded.rivals.ActiveAIs().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const AI& c = loaded.rivals.ActiveAIs()[i];
        EXPECT_EQ(c.aiNest.get(), &loaded.At(c.y, c.x));
        EXPECT_EQ(c.roomList, before[i].roomList);
        EXPECT_EQ(c.EnlsavedTimer(), before[i].EnlsavedTimer());
        EXPECT_EQ(loaded.At(c.y, c.x).tileState(), TileState::AINest) << "the tiles keep their saved states";
    }
    EXPECT_EQ(loaded.rivals.ActiveAIRecords(), saved) << "what was read is written again unchanged";

    // A list that is not a list: no colonies, and nothing can be placed.
    RivalWorld broken;
    rt::serial::JsonTree tree;
    // The text parses, so what fails later is its shape, an object where a list is expected, and
    // not its syntax. The broken list then also stops a later AddDroneAI, which reports its own
    // event.
    ASSERT_TRUE(tree.Parse("{\"id\":4}"));
    broken.rivals.RestoreActiveAI(tree.root());
    broken.rivals.InitializeAI(-1);
    broken.rivals.AddDroneAI(true, AntRole::standard);
    EXPECT_TRUE(broken.Logged("aierror"));
    EXPECT_EQ(broken.Events(), (std::vector<std::string>{"aierror", "aiDroneerror"}));
    EXPECT_EQ(broken.rivals.GetAllAIs(), "null");
}

} // namespace
} // namespace myrmica::testing
