/*
 * Checks the way from egg to grown ant: what laying and hatching cost, how long an egg takes, and
 * when an order is refused. Laying puts an egg into a line and shows a picture for it while there
 * is a free slot; MatureEggs moves the line forward and turns ripe eggs into larvae, which the
 * hatch orders then use up. Each test builds its own CoreWorld and calls the game logic directly,
 * reading results from the colony, the recorded error numbers and the journal. A refused order
 * must leave stocks, score and log as they were.
 */
#include <gtest/gtest.h>

#include "CoreWorld.h"
#include "core/StatsHandler.h"

namespace myrmica::testing {
namespace {

TEST(Brood, LayingCostsLessWithANursery) {
    struct Case {
        bool nursery;
        int protein;
        int eggsAfter;
        int proteinAfter;
        std::vector<int> errors;
    };
    // The cases sit on the limits: 2 protein is enough with a nursery and 1 is not, while without
    // one 2 is too little and 4 is enough. Error 5 reports the missing protein.
    for (const Case& c : {Case{true, 2, 1, 0, {}}, Case{false, 2, 0, 2, {5}}, Case{false, 4, 1, 0, {}}, Case{true, 1, 0, 1, {5}}}) {
        CoreWorld w;
        w.nest->nursery = c.nursery;
        w.colony.SetFoodProtein(c.protein);
        w.logic.LayEggs();
        EXPECT_EQ(w.colony.Eggs(), c.eggsAfter) << c.nursery << " " << c.protein;
        EXPECT_EQ(w.colony.FoodProtein(), c.proteinAfter);
        EXPECT_EQ(w.shell->errors, c.errors);
        EXPECT_EQ(w.colony.Score(), 2 * c.eggsAfter);
        EXPECT_EQ(w.Logged("Layed Egg"), c.eggsAfter == 1);
    }
}

TEST(Brood, OnlyTwentyOneEggsHaveAPicture) {
    CoreWorld w;
    w.colony.SetFoodProtein(1000);
    for (int i = 0; i < 22; ++i) w.logic.LayEggs();
    EXPECT_EQ(w.colony.Eggs(), 22);
    EXPECT_EQ(w.colony.Score(), 44);
    // There is no nursery here, so each egg costs 4, and 1000 - 88 = 912 is left.
    EXPECT_EQ(w.colony.FoodProtein(), 1000 - 22 * 4);
    // The last egg is counted, paid for and scored like the others; it just finds no free picture.
    EXPECT_EQ(w.EggPicturesShown(), 21);
}

TEST(Brood, AnEggBecomesALarvaInTheSecondTurnAfterItWasLaid) {
    CoreWorld w;
    w.colony.SetFoodProtein(100);
    w.logic.LayEggs();
    w.logic.MatureEggs();
    EXPECT_EQ(w.colony.Larva(), 0);
    EXPECT_EQ(w.colony.Eggs(), 1);
    // The second egg is laid one step after the first, so the two must ripen one step apart and
    // each picture must go with its own egg.
    w.logic.LayEggs();
    EXPECT_EQ(w.EggPicturesShown(), 2);
    w.logic.MatureEggs();
    EXPECT_EQ(w.colony.Larva(), 1);
    EXPECT_EQ(w.colony.Eggs(), 1);
    EXPECT_EQ(w.EggPicturesShown(), 1);
    EXPECT_TRUE(w.screen.hatchWorkersButton.interactable);
    w.logic.MatureEggs();
    EXPECT_EQ(w.colony.Larva(), 2);
    EXPECT_EQ(w.colony.Eggs(), 0);
    EXPECT_EQ(w.EggPicturesShown(), 0);
}

TEST(Brood, EggsDoNotMatureInAHibernatingTurn) {
    CoreWorld w;
    w.Edit([](PlayerColony& c) { c.turn = 10; });
    w.logic.LayEggs();
    w.logic.NestMaintenance(3);
    // The first of the three turns is the hibernating one and does not age the egg. Two ordinary
    // turns are still needed after it, so the larva appears in the third.
    w.logic.NextTurn();
    EXPECT_EQ(w.colony.Larva(), 0);
    w.logic.NextTurn();
    EXPECT_EQ(w.colony.Larva(), 0);
    w.logic.NextTurn();
    EXPECT_EQ(w.colony.Larva(), 1);
}

TEST(Brood, AStoredEggLineShowsItsPicturesAgain) {
    CoreWorld w;
    for (int i = 0; i < 3; ++i) w.logic.ShowAndAddEggs();
    EXPECT_EQ(w.EggPicturesShown(), 3);
    // Each of the eggs enters the line with the value 2, in keeping with the two steps an egg
    // needs to become a larva.
    EXPECT_EQ(w.logic.eggLine, (std::vector<Egg>{{2}, {2}, {2}}));
}

enum class Kind { Worker, Soldier, Drone };

// The fields are filled by position. No errors together with hatched set to false means a refusal
// without a message, as for a drone during a swarm.
struct HatchCase {
    const char* name;
    Kind kind;
    int larvae, protein, carbon;
    bool swarm;
    std::vector<int> errors;
    bool hatched;
};

// GoogleTest uses this to show the case's name in its output instead of the bytes of the struct.
void PrintTo(const HatchCase& c, std::ostream* os) { *os << c.name; }

class Hatching : public ::testing::TestWithParam<HatchCase> {};

TEST_P(Hatching, PaysItsCostsOrRefusesWithTheRightMessage) {
    const HatchCase& p = GetParam();
    CoreWorld w;
    w.Edit([&](PlayerColony& c) {
        c.larva = p.larvae;
        c.foodProtein = p.protein;
        c.foodCarbon = p.carbon;
        c.dronesLeaving = p.swarm;
        c.workerAnts = 40; // above WorkerMax: hatching does not look at capacity
    });
    switch (p.kind) {
    case Kind::Worker: w.logic.HatchWorker(); break;
    case Kind::Soldier: w.logic.HatchSoldier(); break;
    case Kind::Drone: w.logic.HatchDrone(); break;
    }
    EXPECT_EQ(w.shell->errors, p.errors);
    struct Cost {
        int protein, carbon, score;
        const char* log;
        const char* spawn;
        std::string_view stat;
    };
    const Cost cost = p.kind == Kind::Worker    ? Cost{4, 0, 10, "Hatched Worker", "SpawnWorker", StatsHandler::workerPref}
                      : p.kind == Kind::Soldier ? Cost{5, 0, 15, "Hatched Soldier", "SpawnSoldier", StatsHandler::soldierPref}
                                                : Cost{10, 10, 20, "Hatched Drone", "SpawnDrone", StatsHandler::dronePref};
    // Every expected change is multiplied by n, so one set of checks covers both outcomes. A
    // hatched drone takes 10 protein and 10 carbohydrate and scores 20; with n = 0 the stocks must
    // be untouched.
    const int n = p.hatched ? 1 : 0;
    EXPECT_EQ(w.colony.Larva(), p.larvae - n);
    EXPECT_EQ(w.colony.FoodProtein(), p.protein - n * cost.protein);
    EXPECT_EQ(w.colony.FoodCarbon(), p.carbon - n * cost.carbon);
    EXPECT_EQ(w.colony.Score(), n * cost.score);
    EXPECT_EQ(w.colony.WorkerAnts(), 40 + (p.kind == Kind::Worker ? n : 0));
    EXPECT_EQ(w.colony.SoldierAnts(), p.kind == Kind::Soldier ? n : 0);
    EXPECT_EQ(w.colony.Drones(), p.kind == Kind::Drone ? n : 0);
    EXPECT_EQ(w.Logged(cost.log), p.hatched);
    // The whole journal is compared, so a hatch must cause exactly one spawn call and a refusal
    // none.
    EXPECT_EQ(w.journal, p.hatched ? Journal{cost.spawn} : Journal{});
    // Only a hatched ant counts into the statistics; a refused order writes no key.
    EXPECT_EQ(w.settings.HasKey(cost.stat), p.hatched);
    EXPECT_EQ(w.settings.GetInt(cost.stat), n);
}

// Most refusals miss the price by one, such as 3 protein for a worker that costs 4. The worker
// without larva also has no protein but reports just error 2, so the larva is checked before the
// food. Error 6 stands for missing carbohydrate.
INSTANTIATE_TEST_SUITE_P(Cases, Hatching,
                         ::testing::Values(HatchCase{"worker", Kind::Worker, 1, 4, 0, false, {}, true},
                                           HatchCase{"worker short of protein", Kind::Worker, 1, 3, 0, false, {5}, false},
                                           HatchCase{"worker without larva", Kind::Worker, 0, 0, 0, false, {2}, false},
                                           HatchCase{"soldier", Kind::Soldier, 2, 5, 0, false, {}, true},
                                           HatchCase{"soldier short of protein", Kind::Soldier, 2, 4, 0, false, {5}, false},
                                           HatchCase{"drone", Kind::Drone, 1, 10, 10, false, {}, true},
                                           HatchCase{"drone without larva", Kind::Drone, 0, 10, 10, false, {2}, false},
                                           HatchCase{"drone short of protein", Kind::Drone, 1, 9, 10, false, {5}, false},
                                           HatchCase{"drone short of carbohydrate", Kind::Drone, 1, 10, 9, false, {6}, false},
                                           HatchCase{"drone during a swarm", Kind::Drone, 3, 50, 50, true, {}, false}));

} // namespace
} // namespace myrmica::testing
