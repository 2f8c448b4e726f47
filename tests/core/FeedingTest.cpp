#include <gtest/gtest.h>

#include "CoreWorld.h"

namespace myrmica::testing {
namespace {

struct Orders {
    bool repair = false;
    bool expand = false;
    bool remove = false;
};

struct FeedCase {
    const char* name;
    // before
    int carbon, protein, workers, soldiers, larvae, drones;
    Orders orders;
    int workersOut, soldiersOut;
    // after
    int carbonAfter, proteinAfter, workersAfter, soldiersAfter, deadWorkers, deadSoldiers, larvaeAfter, dronesAfter;
    std::vector<std::string> gameOvers;
};

void PrintTo(const FeedCase& c, std::ostream* os) { *os << c.name; }

class Feeding : public ::testing::TestWithParam<FeedCase> {};

TEST_P(Feeding, EatsInOrderAndStarvesWhoComesLast) {
    const FeedCase& p = GetParam();
    CoreWorld w;
    w.Edit([&](PlayerColony& c) {
        c.turn = 2;
        c.foodCarbon = p.carbon;
        c.foodProtein = p.protein;
        c.workerAnts = p.workers;
        c.soldierAnts = p.soldiers;
        c.larva = p.larvae;
        c.drones = p.drones;
        c.NM_repair = p.orders.repair;
        c.NM_expand = p.orders.expand;
        c.NM_remove = p.orders.remove;
    });
    w.map->workersOnTile = p.workersOut;
    w.map->soldiersOnTile = p.soldiersOut;
    // The warning before the turn works the same meal out in advance.
    const FeedingResult forecast = w.logic.ForecastFeeding();

    w.logic.Feed();

    EXPECT_EQ(forecast.carbon, w.colony.FoodCarbon());
    EXPECT_EQ(forecast.protein, w.colony.FoodProtein());
    EXPECT_EQ(forecast.workersAtHome, w.colony.WorkerAnts());
    EXPECT_EQ(forecast.soldiersAtHome, w.colony.SoldierAnts());
    EXPECT_EQ(forecast.larvae, w.colony.Larva());
    EXPECT_EQ(forecast.drones, w.colony.Drones());
    EXPECT_EQ(forecast.queenStarved, !p.gameOvers.empty() && p.gameOvers.front() == "0");

    EXPECT_EQ(w.colony.FoodCarbon(), p.carbonAfter);
    EXPECT_EQ(w.colony.FoodProtein(), p.proteinAfter);
    EXPECT_EQ(w.colony.WorkerAnts(), p.workersAfter);
    EXPECT_EQ(w.colony.SoldierAnts(), p.soldiersAfter);
    EXPECT_EQ(w.colony.DeadWorkerAnts(), p.deadWorkers);
    EXPECT_EQ(w.colony.DeadSoldierAnts(), p.deadSoldiers);
    EXPECT_EQ(w.colony.Larva(), p.larvaeAfter);
    EXPECT_EQ(w.colony.Drones(), p.dronesAfter);
    EXPECT_EQ(w.colony.CarbonLastTurn(), p.carbonAfter);
    EXPECT_EQ(w.GameOvers(), p.gameOvers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Feeding,
    ::testing::Values(
        // The queen finds nothing: the game is over, and the workers then face a budget of -1.
        FeedCase{"queen starves", 0, 20, 10, 0, 0, 0, {}, 0, 0, 0, 20, 0, 0, 10, 0, 0, 0, {"0"}},
        // 9.0 after the queen; 27 workers eat, the last three bites go below zero.
        FeedCase{"workers starve", 10, 20, 30, 0, 0, 0, {}, 0, 0, 0, 20, 27, 0, 3, 0, 0, 0, {}},
        // About 1.03 is left for the repair group: it comes home, eats at 0.33, two die.
        FeedCase{"repair group called home", 5, 20, 9, 0, 0, 0, {.repair = true}, 0, 0, 0, 20, 12, 0, 2, 0, 0, 0, {}},
        // Expand eats away (3.0 -> 1.25); remove is too late and comes home to eat at 0.35.
        FeedCase{"second group called home", 4, 20, 0, 0, 0, 0, {.expand = true, .remove = true}, 0, 0, 0, 20, 3, 0, 2, 0, 0, 0, {}},
        // Workers leave 0.35, truncated to 0: every soldier starves.
        FeedCase{"soldiers after workers", 3, 20, 5, 5, 0, 0, {}, 0, 0, 0, 20, 5, 0, 0, 5, 0, 0, {}},
        // 7 workers out cost 7 / 3 = 2, 3 soldiers out cost 3 / 2 = 1; ants out never starve.
        FeedCase{"ants on the map", 100, 20, 0, 0, 0, 0, {}, 7, 3, 96, 20, 0, 0, 0, 0, 0, 0, {}},
        FeedCase{"ants on the map eat the store empty", 2, 20, 0, 0, 0, 0, {}, 30, 0, 0, 20, 0, 0, 0, 0, 0, 0, {}},
        // 5 -> 3 -> 1, then -1 and -3: two larvae die and leave no corpse.
        FeedCase{"larvae", 50, 5, 10, 0, 4, 0, {}, 0, 0, 45, 0, 10, 0, 0, 0, 2, 0, {}},
        // Larvae eat before drones: the drone finds no protein (and still takes its carbohydrate).
        FeedCase{"drones after larvae", 50, 4, 10, 0, 2, 1, {}, 0, 0, 44, 0, 10, 0, 0, 0, 2, 0, {}},
        // Drones need both stores: after the workers 1 carbohydrate is left, enough for one.
        FeedCase{"drones without carbohydrate", 9, 10, 20, 0, 0, 3, {}, 0, 0, 0, 7, 20, 0, 0, 0, 0, 1, {}},
        // Nobody at home or outside and nothing that keeps the colony going: loneliness.
        FeedCase{"lonely", 50, 20, 0, 0, 0, 2, {}, 0, 0, 47, 18, 0, 0, 0, 0, 0, 2, {"2"}}));

TEST(Feeding, CancellingAGroupRestoresItsLabelAndLogsTheDeaths) {
    CoreWorld w;
    w.Edit([](PlayerColony& c) {
        c.foodCarbon = 5;
        c.workerAnts = 9;
        c.NM_repair = true;
    });
    w.screen.NM_Repair = "Button/Working";
    w.logic.Feed();
    EXPECT_FALSE(w.colony.NM_repair());
    EXPECT_EQ(w.screen.NM_Repair, "Button/Send");
    EXPECT_TRUE(w.Logged("Disabled Nestrepair"));
    EXPECT_TRUE(w.Logged("Workers starved: 2"));
}

TEST(Feeding, LogsEachKindThatStarved) {
    CoreWorld w;
    w.Edit([](PlayerColony& c) {
        c.foodCarbon = 1;
        c.foodProtein = 0;
        c.workerAnts = 2;
        c.soldierAnts = 1;
        c.larva = 1;
        c.drones = 1;
    });
    w.logic.Feed();
    for (const char* line : {"Workers starved: 2", "Soldiers starved: 1", "Larva starved: 1", "Drones starved: 1"})
        EXPECT_TRUE(w.Logged(line)) << line;
    EXPECT_EQ(w.colony.Totaldead(), 3);
}

struct LonelyCase {
    const char* name;
    bool building, outpost, firstTurn, orderOn, queenStarves;
    std::vector<std::string> gameOvers;
};

void PrintTo(const LonelyCase& c, std::ostream* os) { *os << c.name; }

class Loneliness : public ::testing::TestWithParam<LonelyCase> {};

TEST_P(Loneliness, EndsOnlyAColonyWithNothingToGoOn) {
    const LonelyCase& p = GetParam();
    CoreWorld w;
    w.Edit([&](PlayerColony& c) {
        c.workerAnts = 0;
        c.soldierAnts = 0;
        c.turn = p.firstTurn ? 0 : 4;
        c.foodCarbon = p.queenStarves ? 0 : 40;
        c.NM_expand = p.orderOn;
    });
    w.nest->building = p.building;
    w.map->outpost = p.outpost;
    w.logic.Feed();
    EXPECT_EQ(w.GameOvers(), p.gameOvers);
}

INSTANTIATE_TEST_SUITE_P(Cases, Loneliness,
                         ::testing::Values(LonelyCase{"alone", false, false, false, false, false, {"2"}},
                                           LonelyCase{"a room being built", true, false, false, false, false, {}},
                                           LonelyCase{"an outpost", false, true, false, false, false, {}},
                                           LonelyCase{"first turn of a year", false, false, true, false, false, {}},
                                           LonelyCase{"a group away", false, false, false, true, false, {}},
                                           LonelyCase{"the queen starved first", false, false, false, false, true, {"0"}}));

TEST(Feeding, HugeStoresAndCountsStayExactAndQuick) {
    CoreWorld w;
    w.Edit([](PlayerColony& c) {
        c.foodCarbon = 2'000'000'000;
        c.workerAnts = 2'000'000'000;
        c.soldierAnts = 2'000'000'000;
        c.foodProtein = 2'000'000'000;
        c.larva = 2'000'000'000;
        c.drones = 2'000'000'000;
    });
    w.logic.Feed();
    // Far above 2^24 a bite of 0.33 no longer changes a float: nobody starves.
    EXPECT_EQ(w.colony.WorkerAnts(), 2'000'000'000);
    EXPECT_EQ(w.colony.SoldierAnts(), 2'000'000'000);
    EXPECT_EQ(w.colony.Larva(), 1'000'000'000);
    EXPECT_EQ(w.colony.Drones(), 0);
    EXPECT_EQ(w.colony.FoodProtein(), 0);
}

} // namespace
} // namespace myrmica::testing
