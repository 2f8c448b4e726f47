/*
 * Checks the five counters that StatsHandler keeps in a settings store, which it finds as a
 * service of the scene it is given. The tests record through the handler and then read the
 * counters back as one array, or look at keys and flushes in the store itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core/StatsHandler.h"
#include "runtime/Scene.h"
#include "support/CountingSettingsStore.h"

namespace myrmica::testing {
namespace {

// The scene is given the address of the store, so the store is declared first and is destroyed
// after the scene.
struct StatsWorld {
    StatsWorld() { scene.SetService<rt::SettingsStore>(&store); }
    CountingSettingsStore store;
    rt::Scene scene;
};

struct CountCase {
    const char* name;
    std::function<void(rt::Scene&)> record;
    // The slots stand for workers, soldiers, drones, carbohydrates and protein, in that order.
    std::array<int, 5> stats;
};

TEST(StatsHandler, EachCounterStartsAtItsFirstAmountAndAddsUp) {
    const CountCase cases[] = {
        {"workers",
         [](rt::Scene& s) {
             StatsHandler::HatchWorker(s);
             StatsHandler::HatchWorker(s);
         },
         {2, 0, 0, 0, 0}},
        {"soldier", [](rt::Scene& s) { StatsHandler::HatchSoldier(s); }, {0, 1, 0, 0, 0}},
        {"drones",
         [](rt::Scene& s) {
             for (int i = 0; i < 3; ++i) StatsHandler::HatchDrone(s);
         },
         {0, 0, 3, 0, 0}},
        {"carbohydrates",
         [](rt::Scene& s) {
             StatsHandler::CHD(s, 17);
             StatsHandler::CHD(s, 5);
         },
         {0, 0, 0, 22, 0}},
        {"protein", [](rt::Scene& s) { StatsHandler::Prot(s, 9); }, {0, 0, 0, 0, 9}},
    };
    for (const CountCase& c : cases) {
        // A new world per case keeps one case's counts out of the next.
        StatsWorld w;
        c.record(w.scene);
        EXPECT_EQ(StatsHandler::GetStats(w.scene), c.stats) << c.name;
        // Counting alone does not flush: the turn does that once at its start.
        EXPECT_EQ(w.store.flushes, 0) << c.name;
    }
}

TEST(StatsHandler, AKeyWrittenBeforeIsAddedTo) {
    StatsWorld w;
    w.store.SetInt(StatsHandler::chdPref, 100);
    StatsHandler::CHD(w.scene, 20);
    EXPECT_EQ(w.store.GetInt(StatsHandler::chdPref), 120);
    // A counter that has run for very long stops at the largest number instead of wrapping.
    w.store.SetInt(StatsHandler::protPref, std::numeric_limits<int>::max() - 1);
    // The counter stands one below the maximum, so a plain addition of 5 would overflow.
    StatsHandler::Prot(w.scene, 5);
    EXPECT_EQ(w.store.GetInt(StatsHandler::protPref), std::numeric_limits<int>::max());
}

TEST(StatsHandler, ClearingZeroesOnlyTheKeysThatExistAndFlushes) {
    StatsWorld w;
    StatsHandler::HatchWorker(w.scene);
    StatsHandler::Prot(w.scene, 12);
    StatsHandler::ClearStats(w.scene);
    EXPECT_EQ(StatsHandler::GetStats(w.scene), (std::array<int, 5>{0, 0, 0, 0, 0}));
    // GetStats reads 0 for a missing key as well as for a cleared one, so the keys have to be
    // asked for separately. The two that were written remain, and the other three are not created
    // by clearing.
    EXPECT_TRUE(w.store.HasKey(StatsHandler::workerPref));
    EXPECT_TRUE(w.store.HasKey(StatsHandler::protPref));
    for (auto key : {StatsHandler::soldierPref, StatsHandler::dronePref, StatsHandler::chdPref}) EXPECT_FALSE(w.store.HasKey(key)) << key;
    EXPECT_EQ(w.store.flushes, 1);
    // Clearing flushed once by itself, and an explicit Save adds a second flush.
    StatsHandler::Save(w.scene);
    EXPECT_EQ(w.store.flushes, 2);
}

TEST(StatsHandler, WithoutAStoreNothingIsCountedAndAllReadZero) {
    // No store is registered here, so each call has to cope with a missing service.
    rt::Scene scene;
    StatsHandler::HatchWorker(scene);
    StatsHandler::CHD(scene, 5);
    StatsHandler::ClearStats(scene);
    StatsHandler::Save(scene);
    EXPECT_EQ(StatsHandler::GetStats(scene), (std::array<int, 5>{0, 0, 0, 0, 0}));
}

} // namespace
} // namespace myrmica::testing
