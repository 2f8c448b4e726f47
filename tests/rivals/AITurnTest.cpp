// The rival colonies' turn: foragers, raids on insects and on the player's harvest, trips,
// feeding and starvation, tribute.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameLogic.h"
#include "rivals/RivalWorld.h"

namespace myrmica::testing {
namespace {

// A tile beside the nests the tests use, with its record set.
Tile& Field(RivalWorld& w, int row, int column, TileState state, int chd, int prot = 0) {
    // The ants, insects and liberated mark of a tile are not set here. A test that needs them adds
    // them to the returned tile, as AITurnRaid does with SetTileHasEnemy and SetLiberated.
    return w.Edit(row, column, [&](TileContent& c) {
        c.tileState = state;
        c.chd = chd;
        c.proteine = prot;
        c.contentFallback = "Fruits";
    });
}

// The turn cycle, whose event text override takes the rivals' lines for the end-of-turn panel.
GameLogic& TurnCycle(RivalWorld& w) { return w.scene.CreateObject("GameLogic").AddComponent<GameLogic>(); }

// One colony before a single turn and what must be left of it afterwards. Where dies is true the
// test returns before it reads the three after fields, so the zeros in those rows check nothing.
struct FeedCase {
    const char* what;
    Season season;
    int workers;
    int soldiers;
    int chd;
    bool dies;
    int workersAfter;
    int soldiersAfter;
    int chdAfter;
};

class AITurnFeeding : public ::testing::TestWithParam<FeedCase> {};

// A meal is a quarter of the head count, rounded down, worked out separately for workers and
// soldiers. In the first row 20 workers need 20 / 4 = 5 units but the store holds 2, so 3 * 4 = 12
// of them die and 8 remain.
TEST_P(AITurnFeeding, WorkersEatOutsideWinterAndFourDieForEachMissingUnit) {
    const FeedCase& c = GetParam();
    RivalWorld w;
    w.SetSeason(c.season);
    AI& colony = w.Colony(AntRole::AIHoney, 8, 4);
    // Total and at-home counts start equal, so no ant is out on a tile and the deaths must show in
    // both numbers alike.
    colony.totalWorkers = colony.workerAnts = c.workers;
    colony.totalSoldiers = colony.soldierAnts = c.soldiers;
    colony.chd = c.chd;
    w.rivals.AITurn();
    // A dead colony leaves the list, so this branch has to return before the code below takes
    // element 0.
    if (c.dies) {
        EXPECT_TRUE(w.rivals.ActiveAIs().empty()) << c.what;
        EXPECT_TRUE(w.Logged("AI 1000 died"));
        EXPECT_EQ(w.At(8, 4).tileState(), TileState::Forbidden) << "its hidden nest is gone";
        return;
    }
    // ASSERT stops the test here if the colony is missing. With EXPECT the next line would index
    // an empty list.
    ASSERT_EQ(w.rivals.ActiveAIs().size(), 1u) << c.what;
    const AI& after = w.rivals.ActiveAIs()[0];
    EXPECT_EQ(after.TotalWorkers(), c.workersAfter) << c.what;
    EXPECT_EQ(after.workerAnts, c.workersAfter) << c.what;
    EXPECT_EQ(after.TotalSoldiers(), c.soldiersAfter) << c.what;
    EXPECT_EQ(after.soldierAnts, c.soldiersAfter) << c.what;
    EXPECT_EQ(after.CHD(), c.chdAfter) << c.what;
}

// The winter rows show who eats: 10 soldiers need 10 / 4 = 2 units, which empties a store of 2
// without a death, while 12 need 3 and have 1, so 2 * 4 = 8 die and 4 stay. In the fed row 30 / 4
// + 10 / 4 = 9 units go, leaving 50 - 9 = 41. The last row dies with 50 units in store, because a
// colony without workers cannot go on.
INSTANTIATE_TEST_SUITE_P(Meals, AITurnFeeding,
                         ::testing::Values(FeedCase{"2 - 5 = -3: twelve workers and every soldier die", Season::Summer, 20, 10, 2, false, 8,
                                                    0, 0},
                                           FeedCase{"four workers starving are too few", Season::Summer, 4, 0, 0, true, 0, 0, 0},
                                           FeedCase{"in winter only the soldiers eat", Season::Winter, 20, 10, 2, false, 20, 10, 0},
                                           FeedCase{"soldiers short of food die four a unit", Season::Winter, 20, 12, 1, false, 20, 4, 0},
                                           FeedCase{"fed", Season::Summer, 30, 10, 50, false, 30, 10, 41},
                                           FeedCase{"no workers left", Season::Winter, 0, 10, 50, true, 0, 0, 0}));

// Fifteen foragers on 40 units bring home 15, 15 and then the last 10, and the same turn that
// empties the tile also sends them home.
TEST(AITurn, ForagersTakeOneUnitEachATurnUntilTheTileIsEmpty) {
    RivalWorld w;
    w.SetSeason(Season::Summer);
    AI& colony = w.Colony(AntRole::AIHoney, 8, 4);
    colony.workerAnts = 15; // the other 15 are out
    Tile& t = Field(w, 12, 4, TileState::HasFood, 40);
    t.AddAIToTile(colony.id, colony.colorIndex, colony.AIDifficulty(), 15);
    EXPECT_EQ(t.tileState(), TileState::HasEnemy);
    EXPECT_EQ(w.events.back(), "TE_AIfound 12 4");
    // The foragers eat too, so the meal counts the full 30 workers and not the 15 at home. Both
    // divisions round down before the sum: 7 + 2 = 9, where 40 / 4 would give 10.
    const int meal = 30 / 4 + 10 / 4;
    int chd = colony.CHD();
    // The store changes by what was received less the meal of 9, that is by +6, +6 and +1 over the
    // three turns.
    for (const int received : {15, 15, 10}) {
        w.rivals.AITurn();
        chd += received - meal;
        EXPECT_EQ(w.rivals.ActiveAIs()[0].CHD(), chd);
    }
    EXPECT_EQ(t.TileContentCarbon(), 0);
    EXPECT_EQ(t.AIWorkersOnTile(), 0);
    EXPECT_FALSE(t.TileHasAIAnts());
    EXPECT_EQ(t.tileState(), TileState::Depleted);
    EXPECT_TRUE(t.TileText().starts_with("Tile/Empty")) << t.TileText();
    EXPECT_EQ(w.rivals.ActiveAIs()[0].workerAnts, 30) << "the foragers came home";
}

// In late winter the turn calls the ten foragers back without a last load: the tile keeps its 40
// units and returns to HasFood with no colony on it.
TEST(AITurn, AtTheYearsEndTheForagersGoHome) {
    RivalWorld w;
    w.SetSeason(Season::LateWinter);
    AI& colony = w.Colony(AntRole::AIHoney, 8, 4);
    colony.workerAnts = 20;
    Tile& t = Field(w, 12, 4, TileState::HasFood, 40);
    t.AddAIToTile(colony.id, colony.colorIndex, colony.AIDifficulty(), 10);
    w.rivals.AITurn();
    EXPECT_EQ(w.rivals.ActiveAIs()[0].workerAnts, 30);
    EXPECT_EQ(t.TileContentCarbon(), 40);
    EXPECT_EQ(t.tileState(), TileState::HasFood);
    EXPECT_EQ(t.AiID(), 0);
}

// The raid takes two turns. The first settles the losses and leaves the raiders on the tile, the
// second brings the survivors and the protein home and leaves carbohydrate behind as food. Losses
// and the food left are random, so the test checks their ranges.
TEST(AITurn, ARaidOnInsectsTakesLossesThenTheSpoils) {
    RivalWorld w(4);
    w.SetSeason(Season::Summer);
    AI& colony = w.Colony(AntRole::AIFireAnt, 8, 4);
    colony.soldierAnts = 0; // all ten out
    colony.workerAnts = 0;  // and no forager goes for what they win
    Tile& t = Field(w, 12, 4, TileState::Depleted, 0, 35);
    t.SetAiID(colony.id);
    t.SetAISoldiersOnTile(10);
    t.SetTileHasAIAnts(true);
    w.rivals.AITurn();
    const AI& first = w.rivals.ActiveAIs()[0];
    const int lost = 10 - t.AISoldiersOnTile();
    EXPECT_GE(lost, 0);
    EXPECT_LE(lost, 2) << "at most 10 / 3 - 1";
    EXPECT_EQ(first.TotalSoldiers(), 10 - lost);
    EXPECT_EQ(t.AIFightTimer(), 0);
    EXPECT_EQ(t.tileState(), TileState::Depleted) << "still fighting";

    // Copied before the second turn, because that turn changes the colony's store and the spoils
    // are measured against this value.
    const int prot = first.Prot();
    w.rivals.AITurn();
    const AI& second = w.rivals.ActiveAIs()[0];
    EXPECT_EQ(second.soldierAnts, 10 - lost);
    EXPECT_EQ(second.workerAnts, 0);
    // The store tops out at 150, so a colony that already holds more than 115 gains less than the
    // full 35.
    EXPECT_EQ(second.Prot(), std::min(150, prot + 35));
    EXPECT_EQ(t.TileContentProt(), 0);
    EXPECT_GE(t.TileContentCarbon(), 10);
    EXPECT_LE(t.TileContentCarbon(), 100);
    EXPECT_EQ(t.TileContentCarbon() % 10, 0);
    EXPECT_EQ(t.tileState(), TileState::HasFood);
    EXPECT_FALSE(t.TileHasEnemy());
    EXPECT_FALSE(t.TileHasAIAnts());
    EXPECT_EQ(t.AISoldiersOnTile(), 0);
}

struct HarvestRaidCase {
    int workers;
    int maxKilled;
};

class AITurnRaidOnHarvest : public ::testing::TestWithParam<HarvestRaidCase> {};

// A raid on the player's harvesters is over in one turn and costs the raiders nothing: all ten
// soldiers are home afterwards. The number killed is random, so twenty seeds are tried and the
// message, the log and the counts are compared with the number that really died.
TEST_P(AITurnRaidOnHarvest, AThirdOfTheHarvestersMayDieTheRestComeHome) {
    const HarvestRaidCase& c = GetParam();
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RivalWorld w(seed);
        w.SetSeason(Season::Summer);
        AI& colony = w.Colony(AntRole::AIDriver, 8, 4);
        colony.soldierAnts = 0;
        colony.workerAnts = 0; // no forager goes for the food left
        Tile& t = Field(w, 12, 4, TileState::Fighting, 30);
        t.SetWorkersOnTile(c.workers);
        t.SetAiID(colony.id);
        t.SetAISoldiersOnTile(10);
        t.SetTileHasAIAnts(true);
        const GameLogic& logic = TurnCycle(w);
        // Read after the harvesters are put on the tile, so the survivors come on top of home:
        // with 30 workers and 9 killed the count must rise by 21.
        const int home = w.colony.WorkerAnts(), dead = w.colony.DeadWorkerAnts();
        w.rivals.AITurn();
        const int killed = w.colony.DeadWorkerAnts() - dead;
        EXPECT_EQ(logic.eventOverride, "<color=red>\nEventMainEvent/AI_YourAntsWereAttackedDuringHarvest " + std::to_string(killed) +
                                           " EventMainEvent/lost</color>");
        EXPECT_GE(killed, 0);
        EXPECT_LE(killed, c.maxKilled);
        EXPECT_EQ(w.colony.WorkerAnts(), home + c.workers - killed);
        EXPECT_TRUE(w.Logged("AI killed " + std::to_string(killed)));
        EXPECT_EQ(t.WorkersOnTile(), 0);
        EXPECT_EQ(t.tileState(), TileState::HasFood);
        EXPECT_EQ(w.rivals.ActiveAIs()[0].soldierAnts, 10);
        EXPECT_EQ(t.AiID(), 0);
    }
}

// The upper bound is a third of the harvesters less one: 30 / 3 - 1 = 9, and 5 / 3 - 1 = 0, so a
// party of five loses nobody.
INSTANTIATE_TEST_SUITE_P(Harvesters, AITurnRaidOnHarvest, ::testing::Values(HarvestRaidCase{5, 0}, HarvestRaidCase{30, 9}));

// A hungry colony whose only food lies far away also sends its soldiers to the nearest fight.
struct RaidTargetCase {
    const char* what;
    int threat;
    bool harvesters; // the player's workers on the near tile, else insects
    bool liberated;
    TileState after;
};

class AITurnRaid : public ::testing::TestWithParam<RaidTargetCase> {};

// The near tile holds no food, so the foragers must take the long trip that sets off a raid. The
// harvest is raided from a threat of 50 upwards, while insects are attacked even at threat 0. A
// liberated tile is spared in both cases.
TEST_P(AITurnRaid, AFarTripSendsARaid) {
    const RaidTargetCase& c = GetParam();
    RivalWorld w;
    w.SetSeason(Season::Summer);
    AI& colony = w.Colony(AntRole::AIFireAnt, 8, 4);
    colony.SetThreat(c.threat);
    Field(w, 24, 12, TileState::HasFood, 60); // the only food, far off
    Tile& near = Field(w, 10, 4, c.harvesters ? TileState::Harvesting : TileState::HasEnemy, 0);
    if (c.harvesters) near.SetWorkersOnTile(10);
    else near.SetTileHasEnemy(true);
    near.SetLiberated(c.liberated);
    w.rivals.AITurn();
    EXPECT_TRUE(w.At(24, 12).TileHasAIAnts()) << "the foragers went";
    EXPECT_EQ(near.tileState(), c.after) << c.what;
    // Whether a raid is due follows from the expected state: Fighting stands for a raided harvest
    // and Depleted for raided insects. The checks on soldiers, owner, name and event depend on it.
    const bool raided = c.after == TileState::Fighting || c.after == TileState::Depleted;
    EXPECT_EQ(near.AISoldiersOnTile(), raided ? 10 : 0) << c.what;
    EXPECT_EQ(near.TileHasAIAnts(), raided) << c.what;
    if (raided) {
        EXPECT_EQ(near.AiID(), colony.id);
        EXPECT_EQ(near.TileContentName(), "Fire\nTile/AntsFighting");
        EXPECT_EQ(w.events.back(), std::string(c.harvesters ? "TE_AIattacksTile" : "TE_AIfound") + " 10 4");
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, AITurnRaid,
                         ::testing::Values(RaidTargetCase{"insects", 0, false, false, TileState::Depleted},
                                           RaidTargetCase{"a hostile colony raids the harvest", 50, true, false, TileState::Fighting},
                                           RaidTargetCase{"threat 49 leaves the harvest alone", 49, true, false, TileState::Harvesting},
                                           RaidTargetCase{"liberated insects are left alone", 100, false, true, TileState::HasEnemy},
                                           RaidTargetCase{"a liberated harvest is left alone", 100, true, true, TileState::Harvesting}));

// The liberated tile is nearer to the nest and holds as much food as the other, so distance or
// amount cannot explain why the foragers pass it by.
TEST(AITurn, LiberatedTilesAreNeverHarvested) {
    RivalWorld w;
    w.SetSeason(Season::Summer);
    w.Colony(AntRole::AIHoney, 8, 4);
    Tile& freed = Field(w, 10, 4, TileState::HasFood, 60);
    freed.SetLiberated(true);
    Tile& other = Field(w, 14, 4, TileState::HasFood, 60);
    w.rivals.AITurn();
    EXPECT_FALSE(freed.TileHasAIAnts());
    EXPECT_TRUE(other.TileHasAIAnts());
}

struct TripsCase {
    int workers;
    int trips;
    Season season;
};

class AITurnTrips : public ::testing::TestWithParam<TripsCase> {};

// Trips are the workers divided by 50, rounded down, but at least one while foraging is possible:
// 149 gives 2, 150 gives 3 and 49 still gives 1. In winter and early spring nobody sets out.
TEST_P(AITurnTrips, AColonySendsATripForEveryFiftyWorkers) {
    const TripsCase& c = GetParam();
    RivalWorld w;
    w.SetSeason(c.season);
    w.rivals.maxDistanceForSoldiers = 1e12f; // no raids
    AI& colony = w.Colony(AntRole::AIHoney, 8, 4);
    // The cap is raised above the largest case of 150 workers, and the store of 100 covers that
    // colony's meal of 37 + 2 units, so no deaths disturb the count.
    colony.workerAntsMax = 200;
    colony.totalWorkers = colony.workerAnts = c.workers;
    colony.chd = 100;
    // Six tiles are more than the three trips expected at most, so a colony that sent too many
    // would be noticed.
    for (int row = 10; row <= 20; row += 2) Field(w, row, 4, TileState::HasFood, 12);
    w.rivals.AITurn();
    int trips = 0;
    for (int row = 10; row <= 20; row += 2) trips += w.At(row, 4).TileHasAIAnts() ? 1 : 0;
    EXPECT_EQ(trips, c.trips);
    EXPECT_TRUE(w.At(10, 4).TileHasAIAnts() || c.trips == 0) << "the nearest first";
}

INSTANTIATE_TEST_SUITE_P(Colonies, AITurnTrips,
                         ::testing::Values(TripsCase{149, 2, Season::Summer}, TripsCase{49, 1, Season::Summer},
                                           TripsCase{150, 3, Season::Summer}, TripsCase{149, 0, Season::Winter},
                                           TripsCase{149, 0, Season::EarlySpring}));

// The first field is the food lying on the tile, which can be more than the ten foragers carry off
// in a turn.
struct TributeCase {
    int taken;
    int paid;
};

class AITurnTribute : public ::testing::TestWithParam<TributeCase> {};

// The tribute moves from the rival's takings to the player's store in the same turn, and the
// enslavement runs down by one, from 5 to 4.
TEST_P(AITurnTribute, AnEnslavedColonyPaysAQuarterOfItsTakings) {
    const TributeCase& c = GetParam();
    RivalWorld w;
    w.SetSeason(Season::Summer);
    w.rivals.maxDistanceForSoldiers = 1e12f;
    AI& colony = w.Colony(AntRole::AIHoney, 8, 4);
    colony.SetEnlsavedTimer(5);
    colony.workerAnts = 0; // nobody else goes out
    Tile& t = Field(w, 12, 4, TileState::HasFood, c.taken);
    t.AddAIToTile(colony.id, colony.colorIndex, colony.AIDifficulty(), 10);
    const int before = w.colony.FoodCarbon();
    w.rivals.AITurn();
    const AI& after = w.rivals.ActiveAIs()[0];
    EXPECT_EQ(after.PerTurnCHDIncome, c.paid);
    EXPECT_EQ(w.colony.FoodCarbon(), before + c.paid);
    EXPECT_EQ(after.EnlsavedTimer(), 4);
    EXPECT_EQ(after.PerturnCHDCollector(), 0) << "counted afresh each turn";
    EXPECT_TRUE(w.Logged("AI Slavery income: CHD: " + std::to_string(c.paid) + " Prot: 0"));
}

// The quarter is rounded down: 10 / 4 = 2 and 3 / 4 = 0. From a tile of 40 the ten foragers take
// 10, so the tribute is again 2.
INSTANTIATE_TEST_SUITE_P(Takings, AITurnTribute, ::testing::Values(TributeCase{10, 2}, TributeCase{3, 0}, TributeCase{40, 2}));

// With one turn left the timer either drops to 0, which is a revolt, or stays at 1 and the colony
// remains enslaved. The set gathers the results of 120 seeds, so the last check demands that both
// outcomes occur and no third one does.
TEST(AITurn, AColonyAtTheEndOfItsEnslavementRebelsNowAndThen) {
    std::set<int> timers;
    for (std::uint64_t seed = 1; seed <= 120; ++seed) {
        RivalWorld w(seed);
        w.SetSeason(Season::Summer);
        w.Colony(AntRole::AIHoney, 8, 4).SetEnlsavedTimer(1);
        w.At(8, 4).TriggerTileTextChange("Tile/AntColonyEnslaved", 2); // as the enslaving left it
        const GameLogic& logic = TurnCycle(w);
        w.rivals.AITurn();
        const int timer = w.rivals.ActiveAIs()[0].EnlsavedTimer();
        timers.insert(timer);
        // A revolt is told on the end-of-turn panel and renames the nest; staying enslaved is silent.
        EXPECT_EQ(logic.eventOverride, timer == 0 ? "\n<color=Red>EventMainEvent/AI_AntColonyRebelled</color>" : "");
        EXPECT_EQ(w.At(8, 4).TileText().starts_with("Honey Pot\nTile/AntColony"), timer == 0) << w.At(8, 4).TileText();
    }
    EXPECT_EQ(timers, (std::set<int>{0, 1}));
}

} // namespace
} // namespace myrmica::testing
