/*
 * Exercises the colony record and the controller around it: capacities derived from raw maxima,
 * clamps, corpse totals, and the effects that setters have on buttons, events and tutorials. The
 * tests that need a controller build their own CoreWorld, prepare it with Edit on the raw fields
 * or with single setters, and read the result through the getters. Which way a test takes matters,
 * because a setter may clamp, announce or ask for a tutorial while it stores the value.
 */
#include <gtest/gtest.h>

#include "CoreWorld.h"
#include "core/Constants/GenericEventMessages.h"

namespace myrmica::testing {
namespace {

// Shared by both capacity suites. The carbon cases leave corpses at 0, since that test does not
// read the field.
struct CapacityCase {
    double factor;
    int raw;
    int corpses;
    int expected;
};

class CarbonCapacity : public ::testing::TestWithParam<CapacityCase> {};

// The fraction is dropped: 33 x 0.8 = 26.4 gives 26.
TEST_P(CarbonCapacity, IsRawTimesFactorTruncated) {
    CoreWorld w;
    const auto p = GetParam();
    w.Edit([&](PlayerColony& c) {
        c.nestHealthFactor = p.factor;
        c.carbonMax = p.raw;
    });
    EXPECT_EQ(w.colony.CarbonMax(), p.expected);
}

INSTANTIATE_TEST_SUITE_P(Factors, CarbonCapacity,
                         ::testing::Values(CapacityCase{1.0, 150, 0, 150}, CapacityCase{0.8, 150, 0, 120}, CapacityCase{0.6, 150, 0, 90},
                                           CapacityCase{0.4, 150, 0, 60}, CapacityCase{0.8, 33, 0, 26}));

class WorkerCapacity : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(WorkerCapacity, CorpsesBlockPlacesButNeverBelowZero) {
    CoreWorld w;
    const auto p = GetParam();
    w.Edit([&](PlayerColony& c) {
        c.nestHealthFactor = p.factor;
        c.workerMax = p.raw;
        c.deadWorkerAnts = p.corpses;
        c.soldierMax = p.raw;
        c.deadSoldierAnts = p.corpses;
    });
    EXPECT_EQ(w.colony.WorkerMax(), p.expected);
    EXPECT_EQ(w.colony.SoldierMax(), p.expected);
}

INSTANTIATE_TEST_SUITE_P(Corpses, WorkerCapacity,
                         ::testing::Values(CapacityCase{1.0, 30, 0, 30}, CapacityCase{1.0, 30, 35, 0}, CapacityCase{0.8, 30, 3, 21},
                                           CapacityCase{0.6, 30, 30, 0}));

TEST(PlayerColonyController, FreshRecordHasTheStartingNumbersAndATwelveTurnCalendar) {
    const PlayerColony c;
    EXPECT_EQ(c.workerAnts, 20);
    EXPECT_EQ(c.foodCarbon, 100);
    EXPECT_EQ(c.nestHealth, 100);
    EXPECT_EQ(c.getAntsCounter, 12);
    EXPECT_EQ(c.nestHealthFactor, 1.0);
    // The size is asserted first because the loop indexes twelve entries. Entry i must hold season
    // number i, so the default year spends one turn on each season.
    ASSERT_EQ(c.seasons.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(static_cast<int>(c.seasons[static_cast<std::size_t>(i)]), i);
}

TEST(PlayerColonyController, StoresTheFortyFieldsInDeclarationOrder) {
    std::vector<std::string> names;
    auto visitor = [&](const char* name, auto&) { names.emplace_back(name); };
    PlayerColony c;
    c.VisitFields(visitor);
    // A shorter list must stop the test here, before the fixed positions 28 and 31 are read.
    ASSERT_EQ(names.size(), 40u);
    EXPECT_EQ(names.front(), "larva");
    EXPECT_EQ(names[28], "nestHealthFactor");
    EXPECT_EQ(names[31], "NM_repair");
    EXPECT_EQ(names.back(), "seasons");
}

TEST(PlayerColonyController, CorpseTotalsFollowEveryNewCorpseAndNeverShrink) {
    CoreWorld w;
    w.colony.SetDeadWorkerAnts(5);
    w.colony.SetDeadSoldierAnts(1);
    EXPECT_EQ(w.colony.DeadAnts(), 6);
    EXPECT_EQ(w.colony.Totaldead(), 6);

    w.colony.SetDeadWorkerAnts(2);
    EXPECT_EQ(w.colony.DeadAnts(), 3);
    EXPECT_EQ(w.colony.Totaldead(), 6);

    // The rise from 2 to 5 counts as three new corpses, so the total goes from 6 to 9, although
    // the earlier drop took nothing off it.
    w.colony.SetDeadWorkerAnts(5);
    EXPECT_EQ(w.colony.Totaldead(), 9);

    // A negative count is stored as 0, which leaves the five dead workers as the sum.
    w.colony.SetDeadSoldierAnts(-7);
    EXPECT_EQ(w.colony.DeadSoldierAnts(), 0);
    EXPECT_EQ(w.colony.DeadAnts(), 5);
}

TEST(PlayerColonyController, ClampsOnlyWhatHasAClamp) {
    CoreWorld w;
    w.colony.SetNestHealth(104);
    EXPECT_EQ(w.colony.NestHealth(), 100);
    w.colony.SetNestHealth(-3);
    EXPECT_EQ(w.colony.NestHealth(), 0);
    w.colony.SetConstructionMaterial(-4);
    EXPECT_EQ(w.colony.ConstructionMaterial(), 0);
    // Carbon and workers have no lower bound in their setters, so code that subtracts too much
    // reads a negative number back.
    w.colony.SetFoodCarbon(-4);
    EXPECT_EQ(w.colony.FoodCarbon(), -4);
    w.colony.SetWorkerAnts(-2);
    EXPECT_EQ(w.colony.WorkerAnts(), -2);
}

TEST(PlayerColonyController, LarvaeDecideTheHatchButtonsButNotTheDroneButtonDuringASwarm) {
    CoreWorld w;
    w.colony.SetLarva(2);
    EXPECT_TRUE(w.screen.hatchWorkersButton.interactable);
    EXPECT_TRUE(w.screen.hatchSoldiersButton.interactable);
    EXPECT_TRUE(w.screen.hatchDroneButton.interactable);

    w.colony.SetLarva(0);
    EXPECT_FALSE(w.screen.hatchWorkersButton.interactable);
    EXPECT_FALSE(w.screen.hatchDroneButton.interactable);

    // The swarm flag is set before the larvae, so it already holds when SetLarva decides about the
    // buttons.
    w.colony.SetDronesLeaving(true);
    w.colony.SetLarva(3);
    EXPECT_TRUE(w.screen.hatchWorkersButton.interactable);
    EXPECT_FALSE(w.screen.hatchDroneButton.interactable);
}

TEST(PlayerColonyController, ReplacingTheRecordRefreshesTheHatchButtons) {
    CoreWorld w;
    w.Edit([](PlayerColony& c) { c.larva = 4; });
    EXPECT_TRUE(w.screen.hatchSoldiersButton.interactable);
}

TEST(PlayerColonyController, NotifyingSettersAnnounceValuesChangedAndPlainOnesDoNot) {
    CoreWorld w;
    int announcements = 0;
    EventManager::StartListening(w.scene, Constants::GenericEventMessages::ResourceValuesChanged, &announcements, [&] { ++announcements; });
    w.colony.SetWorkerAnts(3);
    EXPECT_EQ(announcements, 1);
    w.colony.SetScore(10);
    w.colony.SetTurn(2);
    w.colony.SetDroneStages(1);
    EXPECT_EQ(announcements, 1);
    // A corpse setter also writes DeadAnts, which announces on its own.
    w.colony.SetDeadWorkerAnts(1);
    EXPECT_EQ(announcements, 3);
    // The change is added to the raw maximum, 30 - 40 = -10, and stored unclamped. The raw field
    // is read here because WorkerMax() would show 0.
    w.colony.ChangeWorkerMax(-40);
    EXPECT_EQ(announcements, 4);
    EXPECT_EQ(w.colony.Colony().workerMax, -10);
}

TEST(PlayerColonyController, AsksForTheCorpseAndHealthTutorials) {
    CoreWorld w;
    // Both thresholds are tested from either side: health asks at 80 but not at 81, corpses at 1
    // but not at 0.
    w.colony.SetNestHealth(81);
    w.colony.SetDeadSoldierAnts(0);
    EXPECT_TRUE(w.shell->tutorials.empty());
    w.colony.SetNestHealth(80);
    w.colony.SetDeadSoldierAnts(1);
    EXPECT_EQ(w.shell->tutorials, (std::vector<std::string>{"health", "dead"}));
}

} // namespace
} // namespace myrmica::testing
