/*
 * Plays map turns and checks what they do to tiles, colony, events and rival colonies. SummerMap
 * clears the tiles and the colony, so a number read after MasterTurn comes from the content a test
 * put there. A test edits tiles, may force a random draw, runs turns and reads the same Tile
 * references back; the last two tests call WinterReset directly instead. Most tables of cases
 * build a new SummerMap per case, because a turn leaves ants, events and tile states behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "map/ClickHandler.h"
#include "map/Constants/GameColors.h"
#include "map/MapWorld.h"
#include "map/TileTextUpdater.h"
#include "runtime/ui/Label.h"

namespace myrmica {
namespace {

using testing::MapWorld;
using Colors = Constants::GameColors;

// A new map in summer with nothing on its tiles and an empty colony, so that every change is
// what the map turn did with what a test put there.
struct SummerMap {
    // The order matters: the grid is prepared first, because the loop then clears what its tiles
    // hold. Tile states are left as PrepareGrid set them, so a test that needs another state has
    // to set it itself.
    SummerMap() {
        w.grid.PrepareGrid(false);
        for (const auto& cell : w.grid.cellList) {
            // This is a copy, so the cleared values count only once SetContent writes them back.
            TileContent c = cell->Content();
            c.chd = c.proteine = c.material = 0;
            c.tileHasEnemy = c.tileHasLice = c.tileHasMushroom = false;
            cell->SetContent(c);
        }
        w.SetSeason(Season::Summer);
        PlayerColony c = w.colony.Colony();
        c.workerAnts = c.soldierAnts = c.foodCarbon = c.foodProtein = c.constructionMaterial = 0;
        c.mushroom = c.score = c.deadWorkerAnts = c.deadSoldierAnts = 0;
        // Full health makes the cost of an outpost readable: three turns with one outpost leave
        // 97.
        c.nestHealth = 100;
        w.colony.SetPlayerColony(c);
        // Cleared last, so that tests comparing the whole event list see nothing from the setup
        // above.
        w.events.clear();
    }
    std::string Text(Tile& t) { return t.TileText(); }
    MapWorld w;
};

// GoogleTest builds a new fixture for each TEST_F, so every such test starts from its own cleared
// map. Tests that loop over cases use a local SummerMap named fresh and leave the inherited one
// alone.
struct Turns : ::testing::Test, SummerMap {};

// Ten workers take min(10, what is left) of each kind per turn. The 5 carbohydrate are gone at
// once, while the 100 protein need ten turns, so the tile stays in Harvesting until the last kind
// runs out.
TEST_F(Turns, HarvestTakesUpToOneUnitPerWorkerOfEachKind) {
    Tile& t = w.Edit(14, 8, [](TileContent& c) {
        c.tileState = TileState::Harvesting;
        c.chd = 5;
        c.proteine = 100;
        c.workersOnTile = 10;
    });
    w.map.MasterTurn();
    EXPECT_EQ(w.colony.FoodCarbon(), 5);
    EXPECT_EQ(w.colony.FoodProtein(), 10);
    EXPECT_EQ(t.TileContentCarbon(), 0);
    EXPECT_EQ(t.TileContentProt(), 90);
    EXPECT_EQ(w.map.workersOnTile, 10);
    EXPECT_EQ(Text(t), "Tile/Harvesting\n");
    // Eight further turns take 80 of the remaining 90 protein, which leaves exactly one full load
    // of 10.
    for (int turn = 1; turn <= 8; ++turn) w.map.MasterTurn();
    EXPECT_EQ(t.tileState(), TileState::Harvesting);
    EXPECT_EQ(t.TileContentProt(), 10);
    w.map.MasterTurn(); // the ninth further turn finishes the tile
    EXPECT_EQ(t.tileState(), TileState::Depleted);
    EXPECT_EQ(w.colony.FoodProtein(), 100);
    EXPECT_EQ(w.colony.Score(), 25);
    // The workers join the colony in the same turn that empties the tile, so both the tile's count
    // and the map's count drop to 0.
    EXPECT_EQ(w.colony.WorkerAnts(), 10);
    EXPECT_EQ(t.WorkersOnTile(), 0);
    EXPECT_EQ(w.map.workersOnTile, 0);
    EXPECT_EQ(w.events, (std::vector<std::string>{"TE_doneHarvesting 14 8"}));
    // The statistics add up over the whole harvest and agree with the store: 100 protein under
    // index 4 and 5 carbohydrate under index 3.
    EXPECT_EQ(w.Stat(4), 100);
    EXPECT_EQ(w.Stat(3), 5);
    EXPECT_EQ(t.BorderColor(), Colors::AntColor);
    // The finished harvest is settled once more, and the tile stays as it is.
    w.map.MasterTurn();
    EXPECT_EQ(t.tileState(), TileState::Depleted);
    EXPECT_FALSE(t.IsDone());
    EXPECT_EQ(w.colony.Score(), 25);
}

// With 25 workers the patch goes 60, 35, 10, 0. The first two loads leave the food store at 0; the
// third adds its own 10, raises the mushroom count to 3 and clears the mushroom flag.
TEST_F(Turns, MushroomCarbohydrateReachesTheStoreOnlyWithTheLastTake) {
    Tile& t = w.Edit(14, 8, [](TileContent& c) {
        c.tileState = TileState::Harvesting;
        c.chd = 60;
        c.tileHasMushroom = true;
        c.workersOnTile = 25;
    });
    w.map.MasterTurn();
    w.map.MasterTurn();
    EXPECT_EQ(w.colony.FoodCarbon(), 0);
    EXPECT_EQ(t.TileContentCarbon(), 10);
    w.map.MasterTurn();
    EXPECT_EQ(w.colony.FoodCarbon(), 10);
    EXPECT_EQ(w.colony.Mushroom(), 3);
    EXPECT_FALSE(t.TileHasMushroom());
    EXPECT_EQ(t.tileState(), TileState::Depleted);
}

// Any leftover, even building material alone, makes the tile HasFood again; only a tile with
// nothing on it becomes Depleted. The six workers come home in either case and take nothing with
// them.
TEST_F(Turns, CalledOffHarvestersComeHome) {
    struct Case {
        int chd, material;
        TileState after;
    };
    for (const Case c : {Case{0, 7, TileState::HasFood}, Case{4, 0, TileState::HasFood}, Case{0, 0, TileState::Depleted}}) {
        SummerMap fresh;
        Tile& t = fresh.w.Edit(14, 8, [&](TileContent& r) {
            r.tileState = TileState::Returning;
            r.chd = c.chd;
            r.material = c.material;
            r.workersOnTile = 6;
        });
        // The marker is switched on here so that finding it hidden after the turn shows that the
        // turn removed it.
        t.EnableAntSprite("Workers");
        fresh.w.map.MasterTurn();
        EXPECT_EQ(t.tileState(), c.after) << c.chd << " " << c.material;
        EXPECT_EQ(fresh.w.colony.WorkerAnts(), 6);
        EXPECT_EQ(fresh.w.colony.ConstructionMaterial(), 0); // nothing was harvested on the way
        EXPECT_FALSE(t.AntMarkerShown());
        EXPECT_EQ(fresh.w.events, (std::vector<std::string>{"TE_returning 14 8"}));
        EXPECT_EQ(fresh.w.map.workersOnTile, 0);
    }
}

// The season cuts the protein when the explorers return: 75 stays whole in summer, autumn leaves
// 75 / 2 = 37 and winter 75 / 3 = 25, both rounded down. The ants come home in the same turn.
TEST_F(Turns, ExplorersReturnWithTheSeasonsShare) {
    struct Case {
        Season season;
        int protein;
    };
    for (const Case c : {Case{Season::Summer, 75}, Case{Season::Autumn, 37}, Case{Season::Winter, 25}}) {
        SummerMap fresh;
        fresh.w.SetSeason(c.season);
        Tile& t = fresh.w.Edit(14, 8, [](TileContent& r) {
            r.tileState = TileState::Discovering;
            r.proteine = 75;
            r.tileHasEnemy = true;
            r.soldiersOnTile = 2;
            r.workersOnTile = 1;
        });
        fresh.w.map.MasterTurn();
        EXPECT_EQ(t.TileContentProt(), c.protein) << SeasonName(c.season);
        EXPECT_EQ(t.tileState(), TileState::HasEnemy);
        EXPECT_EQ(fresh.w.colony.SoldierAnts(), 2);
        EXPECT_EQ(fresh.w.colony.WorkerAnts(), 1);
        // Only the first event is compared, so this does not depend on what else the turn reports
        // in the colder seasons.
        EXPECT_EQ(fresh.w.events.front(), "TE_explored 14 8");
        EXPECT_TRUE(fresh.w.others.waitingforFight);
        EXPECT_FALSE(fresh.w.others.waitingforHarvest); // protein guarded by insects
    }
}

// A finished march does not decide the fight. The tile is marked done, keeps its soldiers and
// raises TE_readyToFight. The raiders' tile has rival soldiers but no aiHarvest flag, so it stays
// in Fighting and raises no event.
TEST_F(Turns, FightsBecomeReadyAndWaitForTheFightScreen) {
    Tile& insects = w.Edit(14, 8, [](TileContent& c) {
        c.tileState = TileState::Fighting;
        c.tileHasEnemy = true;
        c.soldiersOnTile = 5;
    });
    Tile& raiders = w.Edit(14, 7, [](TileContent& c) {
        c.tileState = TileState::Fighting;
        c.tileHasAIAnts = true;
        c.aiSoldiersOnTile = 4;
        c.soldiersOnTile = 3;
    });
    Tile& nest = w.Edit(16, 8, [](TileContent& c) {
        c.tileState = TileState::AINestFight;
        c.aiID = 2;
        c.soldiersOnTile = 7;
    });
    w.map.MasterTurn();
    EXPECT_EQ(insects.tileState(), TileState::HasEnemy);
    EXPECT_TRUE(insects.IsDone());
    EXPECT_NE(insects.flathex()->Find("FightSign"), nullptr);
    EXPECT_EQ(raiders.tileState(), TileState::Fighting); // rival soldiers are not foragers
    EXPECT_EQ(nest.tileState(), TileState::AINestexplored);
    EXPECT_EQ(w.events, (std::vector<std::string>{"TE_readyToFight 14 8", "TE_readyToFight 16 8"}));
    // All three groups are still out on the map: 5 + 3 + 7 = 15.
    EXPECT_EQ(w.map.soldiersOnTile, 15);

    // Until the player opens the fight, nothing moves.
    w.map.MasterTurn();
    EXPECT_EQ(insects.tileState(), TileState::HasEnemy);
    EXPECT_EQ(insects.SoldiersOnTile(), 5);
    EXPECT_TRUE(insects.IsDone());
    EXPECT_EQ(w.colony.SoldierAnts(), 0);
}

// A tile with isDone set is settled on the next turn: its text and state follow from what is left
// on it, the marker goes and the flag is cleared. A soldiersHome of 0 means that the four soldiers
// leave the tile without being added to the colony, as after a lost fight.
TEST_F(Turns, WaitingOutcomesAreSettled) {
    struct Case {
        const char* what;
        std::function<void(TileContent&)> edit;
        TileState after;
        std::string text;
        int soldiersHome;
    };
    const Case cases[] = {
        {"lost fight", [](TileContent& c) { c.tileState = TileState::HasLost, c.contentFallback = "Spider!", c.tileHasEnemy = true; },
         TileState::HasEnemy, "Spider!\n", 0},
        {"lice", [](TileContent& c) { c.tileState = TileState::Depleted, c.tileHasLice = true; }, TileState::Depleted, "Tile/Lice\n", 0},
        {"rival nest", [](TileContent& c) { c.tileState = TileState::AINestFight, c.aiID = 3; }, TileState::AINestexplored,
         "\n Colony3 \nTile/AntColony\n", 4},
        {"insects left", [](TileContent& c) { c.tileState = TileState::Depleted, c.tileHasEnemy = true, c.tileContentName = "Bee!"; },
         TileState::Depleted, "Bee!\n", 4},
        {"food left", [](TileContent& c) { c.tileState = TileState::Depleted, c.chd = 3, c.tileContentName = "Fruits"; },
         TileState::Depleted, "Fruits\n", 4},
        {"nothing left", [](TileContent& c) { c.tileState = TileState::Fighting; }, TileState::Depleted, "Tile/AreaCleaned\n", 4},
    };
    for (const Case& c : cases) {
        SummerMap fresh;
        // The case's edit runs first and the shared values follow, so each case waits with the
        // same four soldiers and a set isDone, whatever its edit did.
        Tile& t = fresh.w.Edit(14, 8, [&](TileContent& r) {
            c.edit(r);
            r.isDone = true;
            r.soldiersOnTile = 4;
        });
        t.EnableAntSprite("Soldiers");
        fresh.w.map.MasterTurn();
        EXPECT_EQ(t.tileState(), c.after) << c.what;
        EXPECT_EQ(fresh.Text(t), c.text) << c.what;
        EXPECT_EQ(fresh.w.colony.SoldierAnts(), c.soldiersHome) << c.what;
        EXPECT_EQ(t.SoldiersOnTile(), 0) << c.what;
        EXPECT_FALSE(t.IsDone()) << c.what;
        EXPECT_FALSE(t.AntMarkerShown()) << c.what;
    }
}

// The first draw, 70, decides that the capture succeeds and a second one decides how many foragers
// are taken. With 3 captives, for example, the tile holds 2 + 3 = 5 workers, and colony 2 is told
// of 47 workers returning and 3 lost.
TEST_F(Turns, CaptureSucceedsAndTheCaptivesComeHomeNextTurn) {
    const std::uint64_t seed = w.ForceNextDraw(0, 100, 70);
    // A second generator with the same seed repeats the turn's draws without touching the world.
    // The first draw is thrown away here, and the next call must match the turn's own in kind and
    // limits, or n would be a different number.
    rt::Random replay(seed);
    replay.Between(0, 100);
    // At least one forager is always captured, even if the draw were lower.
    const int n = std::max(replay.Range(1, 5), 1);
    Tile& t = w.Edit(14, 8, [](TileContent& c) {
        c.tileState = TileState::Capturing;
        c.aiID = 2;
        c.tileHasAIAnts = true;
        c.aiHarvest = true;
        c.aiWorkersOnTile = 50;
        c.soldiersOnTile = 6;
        c.workersOnTile = 2;
        c.chd = 20;
    });
    w.map.MasterTurn();
    // The capture only marks the tile done. The ants stay on it for this turn, so the captives
    // show up in the tile's worker count before the colony has them.
    EXPECT_TRUE(t.IsDone());
    EXPECT_EQ(t.WorkersOnTile(), 2 + n);
    EXPECT_TRUE(t.Liberated());
    EXPECT_EQ(t.AiID(), 0);
    EXPECT_FALSE(t.TileHasAIAnts());
    EXPECT_EQ(w.others.received,
              (std::vector<std::string>{"2 worker " + std::to_string(50 - n) + " 0", "2 deadworker " + std::to_string(n) + " 5"}));
    EXPECT_EQ(Text(t), std::to_string(n) + (n <= 1 ? " Tile/WorkerWas" : " Tile/WorkersWere") + " Tile/Captured\nTile/Returning");

    // The second turn settles the done tile. The captives are now ordinary workers of the colony,
    // and the 20 carbohydrate left on the tile make it HasFood.
    w.map.MasterTurn();
    EXPECT_EQ(t.tileState(), TileState::HasFood);
    EXPECT_EQ(w.colony.WorkerAnts(), 2 + n);
    EXPECT_EQ(w.colony.SoldierAnts(), 6);
    EXPECT_EQ(Text(t), "Tile/Found\n");
}

// A draw of 35 fails without loss, and one of 10 costs k soldiers, from 1 to 5. With six sent
// there is always a survivor to come home.
TEST_F(Turns, CaptureFailures) {
    struct Case {
        int draw;
        int soldiersLeft; // -1: some died
    };
    for (const Case c : {Case{35, 6}, Case{10, -1}}) {
        SummerMap fresh;
        const std::uint64_t seed = fresh.w.ForceNextDraw(0, 100, c.draw);
        rt::Random replay(seed);
        replay.Between(0, 100);
        // This count comes from Between(0, 5), unlike the Range(1, 5) of a successful capture. It
        // is worked out for both cases but used only where soldiersLeft is -1; drawing from replay
        // does not disturb the map's own draws.
        const int k = std::max(replay.Between(0, 5), 1);
        Tile& t = fresh.w.Edit(14, 8, [](TileContent& r) {
            r.tileState = TileState::Capturing;
            r.aiID = 2;
            r.tileHasAIAnts = true;
            r.aiHarvest = true;
            r.aiWorkersOnTile = 30;
            r.soldiersOnTile = 6;
        });
        fresh.w.map.MasterTurn();
        const int left = c.soldiersLeft >= 0 ? c.soldiersLeft : 6 - k;
        EXPECT_EQ(t.SoldiersOnTile(), left) << c.draw;
        // The losses reach the colony's count of dead soldiers in the turn of the capture, before
        // the survivors are home.
        EXPECT_EQ(fresh.w.colony.DeadSoldierAnts(), 6 - left) << c.draw;
        EXPECT_FALSE(t.Liberated());
        EXPECT_TRUE(t.TileHasAIAnts());
        fresh.w.map.MasterTurn(); // the survivors come home; the foragers are still there
        EXPECT_EQ(t.tileState(), TileState::HasEnemy) << c.draw;
        EXPECT_EQ(fresh.w.colony.SoldierAnts(), left) << c.draw;
        EXPECT_EQ(fresh.Text(t), "Tile/Ants\n") << c.draw;
    }
}

// The capture's draw from 0 to 100 at the edges of its three outcomes: 50 and up succeeds, 20
// to 49 fails harmlessly, 19 and below costs soldiers.
TEST(CaptureDraw, OutcomesAtTheEdgesOfTheDraw) {
    enum class Outcome { Captured, Failed, Losses };
    struct Case {
        int draw;
        Outcome outcome;
    };
    for (const Case c : {Case{100, Outcome::Captured}, Case{50, Outcome::Captured}, Case{49, Outcome::Failed}, Case{20, Outcome::Failed},
                         Case{19, Outcome::Losses}, Case{0, Outcome::Losses}}) {
        SummerMap fresh;
        fresh.w.ForceNextDraw(0, 100, c.draw);
        Tile& t = fresh.w.Edit(14, 8, [](TileContent& r) {
            r.tileState = TileState::Capturing;
            r.aiID = 2;
            r.tileHasAIAnts = true;
            r.aiHarvest = true;
            r.aiWorkersOnTile = 40;
            r.soldiersOnTile = 8;
            r.workersOnTile = 3;
        });
        fresh.w.map.MasterTurn();
        EXPECT_TRUE(t.IsDone()) << c.draw;
        EXPECT_EQ(t.Liberated(), c.outcome == Outcome::Captured) << c.draw;
        EXPECT_EQ(t.TileHasAIAnts(), c.outcome != Outcome::Captured) << c.draw;
        // A success adds at least one worker to the three, and a loss costs at least one of the
        // eight soldiers, so strict comparisons separate the outcomes without replaying the second
        // draw.
        EXPECT_EQ(t.WorkersOnTile() > 3, c.outcome == Outcome::Captured) << c.draw;
        EXPECT_EQ(t.SoldiersOnTile() < 8, c.outcome == Outcome::Losses) << c.draw;
        EXPECT_EQ(fresh.w.colony.DeadSoldierAnts(), 8 - t.SoldiersOnTile()) << c.draw;
        // The rival colony is told something only when its foragers are really taken from the
        // tile.
        EXPECT_EQ(fresh.w.others.received.empty(), c.outcome != Outcome::Captured) << c.draw;
    }
}

// Unlike a capture, this needs no forced draw and is over in one turn: all 12 foragers are
// reported back to colony 2 with no deaths, the soldiers are home at once, and the 30 protein
// leave the tile as HasFood. No event is raised.
TEST_F(Turns, ScaringAwaySendsTheForagersHome) {
    Tile& t = w.Edit(14, 8, [](TileContent& c) {
        c.tileState = TileState::ScaringAway;
        c.aiID = 2;
        c.tileHasAIAnts = true;
        c.aiWorkersOnTile = 12;
        c.soldiersOnTile = 4;
        c.proteine = 30;
    });
    w.map.MasterTurn();
    EXPECT_EQ(t.tileState(), TileState::HasFood);
    EXPECT_EQ(w.others.received, (std::vector<std::string>{"2 worker 12 0"}));
    EXPECT_EQ(w.colony.SoldierAnts(), 4);
    EXPECT_TRUE(t.Liberated());
    EXPECT_EQ(t.AiID(), 0);
    EXPECT_TRUE(w.events.empty());
}

// The draws fit a rule of success when the draw is not above the group's size: 10 of 10 and 1 of 1
// succeed, while 2 for a lone scout fails. A success marks the fruit at (3, 3) although the
// mushroom patch at (12, 8) is nearer, so mushrooms are passed over.
TEST_F(Turns, ScoutsMarkTheNearestHiddenTile) {
    struct Case {
        int group, draw;
        const char* marked;
    };
    // A group of ten always succeeds; a lone scout who fails still marks the nearest hidden tile
    // (of the two at 323, the first in map order).
    for (const Case c : {Case{10, 10, "3 3"}, Case{1, 1, "3 3"}, Case{1, 2, "15 7"}}) {
        SummerMap fresh;
        // Only two hidden tiles hold carbohydrate: a mushroom patch near home and fruit far away.
        fresh.w.Edit(12, 8, [](TileContent& r) { r.chd = 60, r.tileHasMushroom = true; });
        fresh.w.Edit(3, 3, [](TileContent& r) { r.chd = 40; });
        fresh.w.map.scoutingGroups = {c.group};
        // Ants standing on the home tile are not a valid state. The turn logs them and removes
        // them without adding them to the colony, so only the scouts are counted below.
        fresh.w.Home().SetWorkersOnTile(3);
        // The forced value goes to the very next draw, so nothing that draws may run between this
        // line and the turn.
        fresh.w.ForceNextDraw(1, 10, c.draw);
        fresh.w.map.MasterTurn();
        EXPECT_EQ(fresh.w.events, (std::vector<std::string>{std::string("TE_scouted ") + c.marked})) << c.group << " " << c.draw;
        EXPECT_EQ(fresh.w.grid.TileNamed(c.marked)->Content().scouted, 1);
        EXPECT_NE(fresh.w.grid.TileNamed(c.marked)->shade()->Find("ScoutedCHD"), nullptr);
        EXPECT_EQ(fresh.w.colony.WorkerAnts(), c.group); // the three on the home tile are dropped
        EXPECT_TRUE(fresh.w.Logged("Home or scout has ants! Tile: 15 8"));
        EXPECT_TRUE(fresh.w.map.scoutingGroups.empty());
    }
}

// Scouts look only among hidden tiles that are not yet marked. With none left, each group reports
// its failure at the home tile and still comes back: 4 + 2 = 6.
TEST_F(Turns, ScoutsWithNothingLeftToFindFail) {
    for (const auto& cell : w.grid.cellList)
        if (cell->tileState() == TileState::Forbidden) cell->MarkAsScouted();
    w.map.scoutingGroups = {4, 2};
    w.map.MasterTurn();
    EXPECT_EQ(w.events, (std::vector<std::string>{"TE_scoutingfailed 15 8", "TE_scoutingfailed 15 8"}));
    EXPECT_EQ(w.colony.WorkerAnts(), 6);
}

// The timer runs 3, 2, 1 and the third turn finishes the building, after which -1 stands for no
// work in progress. ChanceOfWinning then starts at 1, because an outpost uses that field as its
// gathering counter.
TEST_F(Turns, OutpostIsBuiltInThreeTurnsAndRevealsTwoRings) {
    Tile& t = w.Edit(8, 8, [](TileContent& c) {
        c.tileState = TileState::OutpostConstruction;
        c.outpostConstructionTimer = 3;
    });
    w.map.MasterTurn();
    w.map.MasterTurn();
    EXPECT_EQ(t.tileState(), TileState::OutpostConstruction);
    EXPECT_EQ(t.OutpostConstructionTimer(), 1);
    w.map.MasterTurn();
    EXPECT_EQ(t.tileState(), TileState::Outpost);
    EXPECT_EQ(t.OutpostConstructionTimer(), -1);
    EXPECT_EQ(t.ChanceOfWinning(), 1);
    EXPECT_EQ(t.TileContentName(), "Tile/Outpost");
    // The biome is read after the flush, so that the object replaced by the outpost's can no
    // longer be found in its place.
    w.scene.FlushDestroyed();
    EXPECT_EQ(t.Biome()->name(), "Outpost");
    EXPECT_EQ(w.others.panelEntries, std::vector<int>{7});
    EXPECT_EQ(w.events, (std::vector<std::string>{"TE_op_constructed 8 8"}));
    EXPECT_EQ(w.At(6, 9).tileState(), TileState::Undiscovered); // second ring
    EXPECT_EQ(w.At(8, 9).tileState(), TileState::Undiscovered);
    // Two rows up is one touching tile, so (6, 8), (4, 8) and (2, 8) lie one, two and three rings
    // out.
    EXPECT_EQ(w.At(2, 8).tileState(), TileState::Forbidden); // third ring
    EXPECT_TRUE(w.map.HasOutpost());
}

// The counter goes 1, 2, 3, and the third turn gathers and sets it back to 1. Gathering takes up
// to 3 of each kind from each touching tile. The other tiles are empty, so the sums are exact: 3
// carbohydrate and 3 protein from the food tile, and 3 + 2 material from the lice and hidden
// tiles.
TEST_F(Turns, OutpostCostsNestHealthAndGathersEveryThirdTurn) {
    Tile& t = w.Edit(8, 8, [](TileContent& c) {
        c.tileState = TileState::Outpost;
        c.chanceOfWinning = 1;
    });
    Tile& food = w.Edit(6, 8, [](TileContent& c) { c.tileState = TileState::HasFood, c.chd = 10, c.proteine = 50; });
    Tile& mushrooms = w.Edit(10, 8, [](TileContent& c) { c.tileState = TileState::HasFood, c.chd = 60, c.tileHasMushroom = true; });
    Tile& lice = w.Edit(7, 8, [](TileContent& c) { c.tileState = TileState::HasEnemy, c.tileHasLice = true, c.material = 9; });
    Tile& insects = w.Edit(7, 9, [](TileContent& c) { c.tileState = TileState::HasEnemy, c.tileHasEnemy = true, c.material = 9; });
    Tile& hidden = w.Edit(9, 8, [](TileContent& c) { c.tileState = TileState::Undiscovered, c.material = 2; });
    w.map.MasterTurn();
    w.map.MasterTurn();
    EXPECT_EQ(t.TileContentCarbon(), 0);
    EXPECT_EQ(w.colony.NestHealth(), 98);
    w.map.MasterTurn();
    EXPECT_EQ(t.TileContentCarbon(), 3);
    EXPECT_EQ(t.TileContentProt(), 3);
    EXPECT_EQ(t.TileContentMaterial(), 3 + 2); // lice keep no material; insects do
    EXPECT_EQ(food.TileContentCarbon(), 7);
    EXPECT_EQ(food.TileContentProt(), 47);
    // A mushroom patch is left untouched; those 60 can only be fetched by harvesters.
    EXPECT_EQ(mushrooms.TileContentCarbon(), 60);
    EXPECT_EQ(lice.TileContentMaterial(), 6);
    EXPECT_EQ(insects.TileContentMaterial(), 9);
    // An unexplored neighbour is emptied without being explored.
    EXPECT_EQ(hidden.tileState(), TileState::Undiscovered);
    EXPECT_EQ(hidden.TileText(), "Tile/Empty\n");
    EXPECT_EQ(t.ChanceOfWinning(), 1);
    EXPECT_EQ(w.events, (std::vector<std::string>{"TE_OutpostHarvest 8 8"}));
    EXPECT_EQ(w.colony.NestHealth(), 97);
}

// The store's limit of 100 is shared by all kinds: 98 material leave room for 2 carbohydrate.
// Starting the counter at 3 makes the very first turn a gathering one.
TEST_F(Turns, OutpostStoreFillsUpToItsSize) {
    Tile& t = w.Edit(8, 8, [](TileContent& c) {
        c.tileState = TileState::Outpost;
        c.chanceOfWinning = 3;
        c.material = 98;
    });
    Tile& food = w.Edit(6, 8, [](TileContent& c) { c.tileState = TileState::HasFood, c.chd = 50; });
    w.map.MasterTurn();
    EXPECT_EQ(t.TileContentCarbon(), 2);
    // The tile gives its usual three units, although the store takes only two of them.
    EXPECT_EQ(food.TileContentCarbon(), 47);
    // A full store holds the counter at 4.
    for (int turn = 0; turn < 3; ++turn) w.map.MasterTurn();
    EXPECT_EQ(t.ChanceOfWinning(), 4);
    EXPECT_EQ(food.TileContentCarbon(), 47);
}

// The five workers go round the kinds and skip one that has run out: carbohydrate, protein,
// material, carbohydrate, material. That leaves 2 carbohydrate for the second trip, where three
// workers find nothing, which ends the harvest mode and sends all five home.
TEST_F(Turns, WorkersFetchTheOutpostsStoreOneUnitEach) {
    Tile& t = w.Edit(8, 8, [](TileContent& c) {
        c.tileState = TileState::Outpost;
        c.chanceOfWinning = 1;
        c.chd = 4;
        c.proteine = 1;
        c.material = 2;
        c.harvesting = true;
    });
    t.SetWorkersOnTile(5);
    w.map.MasterTurn();
    EXPECT_EQ(w.colony.FoodCarbon(), 2); // carbohydrate, protein, material, then carbohydrate again
    EXPECT_EQ(w.colony.FoodProtein(), 1);
    EXPECT_EQ(w.colony.ConstructionMaterial(), 2);
    EXPECT_EQ(t.WorkersOnTile(), 5);
    EXPECT_EQ(w.map.workersOnTile, 5);
    w.map.MasterTurn(); // two more units, then the store is found empty on the same trip
    EXPECT_EQ(w.colony.FoodCarbon(), 4);
    EXPECT_EQ(t.WorkersOnTile(), 0);
    EXPECT_FALSE(t.OutpostHarvestMode());
    EXPECT_EQ(w.colony.WorkerAnts(), 5);
    EXPECT_EQ(w.Stat(3), 4);
}

// Three workers for three units: each finds something, so nobody notices on this trip that the
// store is empty. They stay in harvest mode, and the next turn's trip finds nothing and sends them
// home.
TEST_F(Turns, FetchersWhoEmptiedTheStoreExactlyComeHomeNextTurn) {
    Tile& t = w.Edit(8, 8, [](TileContent& c) {
        c.tileState = TileState::Outpost;
        c.chanceOfWinning = 1;
        c.chd = 3;
        c.harvesting = true;
    });
    t.SetWorkersOnTile(3);
    w.map.MasterTurn();
    EXPECT_EQ(w.colony.FoodCarbon(), 3);
    EXPECT_EQ(t.WorkersOnTile(), 3);
    w.map.MasterTurn();
    EXPECT_EQ(t.WorkersOnTile(), 0);
    EXPECT_EQ(w.colony.WorkerAnts(), 3);
    EXPECT_EQ(w.map.workersOnTile, 0);
}

// Here the harvesting flag is left off. Workers still on the outpost make one last trip with 5 of
// the 30 units and are home in the same turn, however much is left.
TEST_F(Turns, CalledBackFetchersCarryOnceMoreThenGoHome) {
    Tile& t = w.Edit(8, 8, [](TileContent& c) {
        c.tileState = TileState::Outpost;
        c.chanceOfWinning = 1;
        c.chd = 30;
    });
    t.SetWorkersOnTile(5);
    w.map.MasterTurn();
    EXPECT_EQ(w.colony.FoodCarbon(), 5);
    EXPECT_EQ(w.colony.WorkerAnts(), 5);
    EXPECT_EQ(t.WorkersOnTile(), 0);
}

// Dismantling gives the tile back the biome kept in biomeNr and drops the store, but its workers
// come home. The upgrade ends on its first turn although its timer stands at 3, whereas
// construction counts its timer down.
TEST_F(Turns, DismantledOutpostAndFinishedUpgrade) {
    Tile& gone = w.Edit(8, 8, [](TileContent& c) {
        c.tileState = TileState::OutpostDeconstruction;
        c.biomeNr = 2;
        c.chd = 40;
    });
    // The tile has to look like an outpost first; otherwise finding its old biome after the turn
    // would prove nothing.
    w.grid.TurnIntoOutpost(gone);
    gone.SetWorkersOnTile(3);
    Tile& upgraded = w.Edit(4, 4, [](TileContent& c) {
        c.tileState = TileState::OutpostUpgrading;
        c.outpostConstructionTimer = 3;
    });
    w.map.MasterTurn();
    w.scene.FlushDestroyed();
    EXPECT_EQ(gone.tileState(), TileState::Depleted);
    EXPECT_EQ(gone.Biome()->name(), MapTemplates::BiomeName(2));
    EXPECT_EQ(gone.TileContentCarbon(), 0); // the store is lost
    EXPECT_EQ(gone.Content().op_CHDlvl, 0);
    EXPECT_EQ(w.colony.WorkerAnts(), 3);
    EXPECT_EQ(upgraded.tileState(), TileState::Outpost);
    EXPECT_EQ(upgraded.OutpostConstructionTimer(), -1);
    EXPECT_EQ(w.others.panelEntries, std::vector<int>{8});
    EXPECT_EQ(w.events, (std::vector<std::string>{"TE_op_deconstructed 8 8"}));
    EXPECT_EQ(w.colony.NestHealth(), 100); // the upgrade turn costs nothing
}

// Frost takes two turns: the first marks the tile as Freezing and warns, the second kills whoever
// is still there. Ants on an outpost are spared, and the outpost itself does not freeze.
TEST_F(Turns, FreezingTilesKillTheAntsLeftOnThem) {
    w.SetSeason(Season::EarlyWinter);
    Tile& far = w.Edit(2, 2, [](TileContent& c) {
        c.tileState = TileState::Harvesting;
        c.chd = 90;
        c.workersOnTile = 8;
        c.soldiersOnTile = 2;
    });
    Tile& outpost = w.Edit(2, 4, [](TileContent& c) { c.tileState = TileState::Outpost, c.chd = 50; });
    outpost.SetWorkersOnTile(4);
    outpost.SetOutpostHarvestMode(true);
    w.map.MasterTurn(); // the warning
    EXPECT_EQ(far.WinterState(), WinterState::Freezing);
    EXPECT_EQ(outpost.WinterState(), WinterState::None);
    EXPECT_EQ(w.events.front(), "TE_AntsAboutToFreeze 2 2");
    // The outpost's fetchers are neither frozen nor counted.
    EXPECT_EQ(w.map.workersOnTile, 8);
    EXPECT_EQ(w.map.soldiersOnTile, 2);

    // Emptied between the turns, so that the second turn's list can be compared as a whole.
    w.events.clear();
    w.map.MasterTurn(); // the frost
    EXPECT_EQ(far.WinterState(), WinterState::Frozen);
    EXPECT_EQ(far.tileState(), TileState::HasFood);
    // Two harvests took 16 of the 90; the frost destroys the remaining 74. The state is still
    // HasFood, so it alone does not tell whether anything is left.
    EXPECT_EQ(far.TileContentCarbon(), 0);
    EXPECT_EQ(w.colony.DeadWorkerAnts(), 8);
    EXPECT_EQ(w.colony.DeadSoldierAnts(), 2);
    // The harvest of a turn is stored before the frost strikes, so even the turn that kills the
    // eight workers brings in their last load.
    EXPECT_EQ(w.colony.FoodCarbon(), 2 * 8 + 2 * 4); // harvested and fetched on both turns
    EXPECT_EQ(w.colony.WorkerAnts(), 0);
    EXPECT_EQ(outpost.WorkersOnTile(), 4);
    EXPECT_TRUE(w.Logged("Frozen workers: 8"));
    EXPECT_EQ(w.events, (std::vector<std::string>{"TE_tileFrozen 2 2"}));
}

// The tile is set up like the one that gets a warning in early winter. It still turns to Freezing
// here; only the event is held back.
TEST_F(Turns, NoWarningOnTheLastTurnOfTheYear) {
    w.SetSeason(Season::LateWinter); // the last turn of the default calendar
    w.Edit(2, 2, [](TileContent& c) {
        c.tileState = TileState::Harvesting;
        c.chd = 90;
        c.workersOnTile = 8;
    });
    w.map.MasterTurn();
    EXPECT_EQ(w.At(2, 2).WinterState(), WinterState::Freezing);
    EXPECT_TRUE(w.events.empty());
}

// Three zones are checked: beyond 4 steps from home every tile freezes, within 1 step none does,
// and from 2 to 4 steps a draw decides for each explored tile.
TEST_F(Turns, MidWinterFrostCanStrikeAnyTileAwayFromHome) {
    w.SetSeason(Season::Winter);
    // Only tiles within 4 of home are outside the range: the draw decides for the explored ones.
    int candidates = 0;
    for (const auto& cell : w.grid.cellList) {
        const int distance = w.grid.GetDistanceFromHome(cell->name());
        if (distance >= 2 && distance <= 4) {
            // The draw concerns explored tiles, so the whole middle zone is set to HasFood to give
            // it enough candidates.
            cell->SetTileState(TileState::HasFood);
            ++candidates;
        }
    }
    int drawnFrozen = 0;
    w.map.MasterTurn();
    for (const auto& cell : w.grid.cellList) {
        const Tile& t = *cell;
        const int distance = w.grid.GetDistanceFromHome(t.name());
        if (distance > 4) {
            EXPECT_EQ(t.WinterState(), WinterState::Freezing) << t.name();
        } else if (distance <= 1) {
            EXPECT_EQ(t.WinterState(), WinterState::None) << t.name();
        } else if (t.WinterState() == WinterState::Freezing) {
            ++drawnFrozen;
        }
    }
    // The exact number depends on the draws, so the test asks only that some candidates freeze and
    // some do not.
    EXPECT_GT(drawnFrozen, 0);
    EXPECT_LT(drawnFrozen, candidates);
}

// The cases share one map on purpose: the banner is already showing when spring comes, so the last
// case checks that the turn hides it again. The label sits on a child object of the banner.
TEST_F(Turns, SeasonWarningBanner) {
    rt::SceneObject& banner = w.scene.CreateObject("SeasonWarning");
    rt::Label& label = w.scene.CreateObject("Text", &banner).AddComponent<rt::Label>();
    w.map.seasonWarning = &banner;
    const std::pair<Season, const char*> cases[] = {
        {Season::Autumn, "Season/WarningAutumn"}, {Season::EarlyWinter, "Season/WarningWinter"}, {Season::Spring, nullptr}};
    for (auto [season, text] : cases) {
        w.SetSeason(season);
        w.map.MasterTurn();
        EXPECT_EQ(banner.activeSelf(), text != nullptr) << SeasonName(season);
        if (text) {
            EXPECT_EQ(label.text, text);
        }
    }
}

// With true, the reset keeps the home tile, outposts and outposts under construction, and a nest
// the player had explored becomes unexplored again. The player's ants elsewhere die, while rival
// ants are only sent back: colony 5 gets its 7 workers and 3 soldiers with no deaths.
TEST_F(Turns, HibernationResetKillsEveryAntOutsideOutposts) {
    Tile& harvest = w.Edit(14, 8, [](TileContent& c) {
        c.tileState = TileState::Harvesting;
        c.chd = 30;
        c.workersOnTile = 5;
    });
    Tile& outpost = w.Edit(8, 8, [](TileContent& c) { c.tileState = TileState::Outpost; });
    outpost.SetWorkersOnTile(4);
    Tile& building = w.Edit(8, 10, [](TileContent& c) { c.tileState = TileState::OutpostConstruction; });
    Tile& nest = w.Edit(3, 3, [](TileContent& c) { c.tileState = TileState::AINestexplored, c.aiID = 2; });
    Tile& raided = w.Edit(16, 8, [](TileContent& c) {
        c.tileState = TileState::HasEnemy;
        c.aiID = 5;
        c.tileHasAIAnts = true;
        c.aiWorkersOnTile = 7;
        c.aiSoldiersOnTile = 3;
    });
    w.map.WinterReset(true);
    EXPECT_EQ(w.colony.DeadWorkerAnts(), 5);
    EXPECT_EQ(outpost.WorkersOnTile(), 4);
    EXPECT_EQ(w.events, (std::vector<std::string>{"TE_tileFrozen 14 8"}));
    EXPECT_EQ(w.others.received, (std::vector<std::string>{"5 worker 7 0", "5 soldier 3 0"}));
    EXPECT_EQ(outpost.tileState(), TileState::Outpost);
    EXPECT_EQ(outpost.BorderColor(), Colors::OutpostTile);
    EXPECT_EQ(building.tileState(), TileState::OutpostConstruction);
    EXPECT_EQ(nest.tileState(), TileState::AINest);
    EXPECT_EQ(w.Home().tileState(), TileState::Home);
    // Every other tile is fresh: hidden, or revealed again around home and the outposts.
    EXPECT_EQ(harvest.tileState(), TileState::Undiscovered);
    // Both tiles touch home, so after being made fresh they are revealed as Undiscovered; (2, 2)
    // is near neither home nor an outpost and stays hidden.
    EXPECT_EQ(raided.tileState(), TileState::Undiscovered);
    EXPECT_EQ(w.At(2, 2).tileState(), TileState::Forbidden);
    EXPECT_EQ(w.At(6, 8).tileState(), TileState::Undiscovered);
}

// With false, an explored tile that still has food keeps its content, and one that was only
// Freezing goes back to None. Frozen and depleted tiles are made new; the name "kept" is planted
// on them so that its disappearance shows the renewal.
TEST_F(Turns, YearEndResetKeepsExploredTilesAndRenewsTheRest) {
    Tile& food = w.Edit(14, 8, [](TileContent& c) {
        c.tileState = TileState::HasFood;
        c.chd = 30;
        c.tileContentName = "Fruits";
    });
    Tile& far = w.Edit(4, 4, [](TileContent& c) {
        c.tileState = TileState::HasFood;
        c.chd = 30;
        c.winterstate = WinterState::Freezing;
    });
    Tile& frozen = w.Edit(2, 2, [](TileContent& c) {
        c.tileState = TileState::HasFood;
        c.winterstate = WinterState::Frozen;
        c.tileContentName = "kept";
    });
    Tile& emptied = w.Edit(16, 8, [](TileContent& c) { c.tileState = TileState::Depleted, c.tileContentName = "kept"; });
    Tile& enslaved = w.Edit(20, 8, [](TileContent& c) { c.tileState = TileState::AINestexplored, c.aiID = 4; });
    // The nest stays explored because it is listed here as known to the player, and it reveals its
    // neighbours, such as (18, 8), again.
    w.others.knownNests = {&enslaved};
    w.map.WinterReset(false);
    EXPECT_EQ(food.tileState(), TileState::HasFood);
    EXPECT_EQ(food.TileContentCarbon(), 30);
    EXPECT_EQ(far.tileState(), TileState::HasFood);
    EXPECT_EQ(far.WinterState(), WinterState::None);
    EXPECT_EQ(w.At(5, 5).tileState(), TileState::Undiscovered); // re-revealed around the kept tile
    // Nothing kept or known touches (2, 2), so the renewed tile stays hidden, unlike the emptied
    // one beside home.
    EXPECT_EQ(frozen.tileState(), TileState::Forbidden);
    EXPECT_NE(frozen.TileContentName(), "kept");
    EXPECT_EQ(emptied.tileState(), TileState::Undiscovered); // fresh, and next to home
    EXPECT_NE(emptied.TileContentName(), "kept");
    // A nest the player keeps knowing is explored again with its surroundings.
    EXPECT_EQ(enslaved.tileState(), TileState::AINestexplored);
    EXPECT_EQ(w.At(18, 8).tileState(), TileState::Undiscovered);
    EXPECT_FLOAT_EQ(w.grid.plantMaterial->alphaCutoff, 0.7f);
}

} // namespace
} // namespace myrmica
