// The cull panel: which kinds can be culled, what one kill takes away, and the queen.
#include <gtest/gtest.h>

#include "combat/KillAnts.h"
#include "core/CoreWorld.h"

namespace myrmica {
namespace {

using testing::CoreWorld;

// Puts the panel into the core scene. A test sets the stock with Colony, calls Kill, then compares
// Now and Buttons as whole values, so that an unwanted change to another kind shows up as well.
struct CullWorld : CoreWorld {
    CullWorld() : panel(scene.CreateObject("KillAnts").AddComponent<KillAnts>()) {}

    // The panel holds its own button states, so the refresh has to follow the edit. The dead
    // counts start at 4 and 1, unequal and above zero, so that a corpse booked to the wrong
    // counter is noticed.
    void Colony(int workers, int soldiers, int drones, int larva, bool leaving = false) {
        Edit([&](PlayerColony& p) {
            p.workerAnts = workers;
            p.soldierAnts = soldiers;
            p.drones = drones;
            p.larva = larva;
            p.dronesLeaving = leaving;
            p.deadWorkerAnts = 4;
            p.deadSoldierAnts = 1;
        });
        panel.RefreshButtons();
    }

    struct Counts {
        int workers, soldiers, drones, larva, deadWorkers, deadSoldiers;
        bool operator==(const Counts&) const = default;
    };
    // Filled by position, so the order must match the fields of Counts; they are all ints, and a
    // swap would still compile.
    Counts Now() const {
        return {colony.WorkerAnts(), colony.SoldierAnts(),    colony.Drones(),
                colony.Larva(),      colony.DeadWorkerAnts(), colony.DeadSoldierAnts()};
    }
    // The order is worker, soldier, drone, larva, queen, and the expected arrays in the tests rely
    // on it.
    std::array<bool, 5> Buttons() const {
        return {panel.killWorker.interactable, panel.killSoldier.interactable, panel.killDrone.interactable, panel.killLarva.interactable,
                panel.killQueen.interactable};
    }

    KillAnts& panel;
};

// GoogleTest finds this through argument-dependent lookup, so a failed comparison prints readable
// counts instead of raw bytes.
void PrintTo(const CullWorld::Counts& c, std::ostream* os) {
    *os << c.workers << " workers, " << c.soldiers << " soldiers, " << c.drones << " drones, " << c.larva << " larvae, dead "
        << c.deadWorkers << "/" << c.deadSoldiers;
}

// From 3 workers, 2 soldiers, 1 drone and 1 larva (4 dead workers and 1 dead soldier lie in the
// nest): one kill of each kind, what is left, and which buttons stay usable afterwards.
TEST(KillAnts, EachKindLosesOneAndOnlyWorkersAndSoldiersLeaveCorpses) {
    struct Case {
        int type;
        CullWorld::Counts after;
        std::array<bool, 5> buttons;
    };
    // A killed worker takes workers from 3 to 2 and dead workers from 4 to 5. A killed drone goes
    // from 1 to 0 with both dead counts unchanged, and its button goes off because none is left.
    const Case cases[] = {
        {KillAnts::Worker, {2, 2, 1, 1, 5, 1}, {true, true, true, true, true}},
        {KillAnts::Soldier, {3, 1, 1, 1, 4, 2}, {true, true, true, true, true}},
        {KillAnts::Drone, {3, 2, 0, 1, 4, 1}, {true, true, false, true, true}},
        {KillAnts::Larva, {3, 2, 1, 0, 4, 1}, {true, true, true, false, true}},
    };
    for (const Case& c : cases) {
        CullWorld w;
        w.Colony(3, 2, 1, 1);
        w.panel.Kill(c.type);
        EXPECT_EQ(w.Now(), c.after) << "kill " << c.type;
        EXPECT_EQ(w.Buttons(), c.buttons) << "kill " << c.type;
        EXPECT_TRUE(w.GameOvers().empty()) << "kill " << c.type;
    }
}

TEST(KillAnts, NothingOfAKindToKillDisablesItsButtonAndAKillChangesNothing) {
    CullWorld w;
    w.Colony(0, 0, 0, 0);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(w.Buttons(), (std::array<bool, 5>{false, false, false, false, true})) << "the queen can always be killed";
    const CullWorld::Counts before = w.Now();
    // The queen's number must stay out of this list: killing her ends the game, and the check
    // after the loop expects no game over.
    for (int type : {0, 1, 2, 3, 5, -1}) {
        w.panel.Kill(type);
        EXPECT_EQ(w.Now(), before) << "kill " << type;
    }
    EXPECT_TRUE(w.GameOvers().empty());

    // The last worker goes; the button follows at once.
    w.Colony(1, 0, 0, 0);
    EXPECT_TRUE(w.panel.killWorker.interactable);
    w.panel.Kill(KillAnts::Worker);
    EXPECT_FALSE(w.panel.killWorker.interactable);
    // This kill finds no worker, so the dead count stays at 4 + 1 = 5 instead of reaching 6.
    w.panel.Kill(KillAnts::Worker);
    EXPECT_EQ(w.colony.WorkerAnts(), 0);
    EXPECT_EQ(w.colony.DeadWorkerAnts(), 5);
}

TEST(KillAnts, LeavingDronesCannotBeCulled) {
    CullWorld w;
    w.Colony(3, 2, 6, 1, true);
    EXPECT_FALSE(w.panel.killDrone.interactable);
    w.panel.Kill(KillAnts::Drone);
    EXPECT_EQ(w.colony.Drones(), 6);
    // The flag blocks the cull, not the number: with the same six drones the button comes back
    // once the flag is cleared.
    w.Edit([](PlayerColony& p) { p.dronesLeaving = false; });
    w.panel.RefreshButtons();
    EXPECT_TRUE(w.panel.killDrone.interactable);
}

TEST(KillAnts, ButtonsAreJudgedAfreshWhenThePanelIsShown) {
    CullWorld w;
    w.Colony(3, 2, 1, 1);
    w.panel.gameObject().SetActive(false);
    w.Edit([](PlayerColony& p) { p.soldierAnts = 0; });
    EXPECT_TRUE(w.panel.killSoldier.interactable) << "hidden, the panel keeps its old states";
    // Showing the panel must be enough to update the button, as RefreshButtons is not called here.
    w.panel.gameObject().SetActive(true);
    EXPECT_FALSE(w.panel.killSoldier.interactable);
}

TEST(KillAnts, KillingTheQueenEndsTheGameWithItsOwnReason) {
    CullWorld w;
    w.Colony(3, 2, 1, 1);
    // Old text is planted so that an emptied line can be told from one that was never written.
    w.screen.gameOverAddDescribtion = "left from before";
    w.panel.Kill(KillAnts::Queen);
    EXPECT_EQ(w.GameOvers(), std::vector<std::string>{"3"});
    EXPECT_TRUE(w.logic.IsGameOver());
    EXPECT_TRUE(w.screen.gameOverScreenShown);
    EXPECT_EQ(w.screen.gameOverTitle, "GameOver/QueenDied1");
    EXPECT_EQ(w.screen.gameOverAddDescribtion, "") << "the explanation line is emptied";
    // Reports are kept in call order, so the save file is deleted before the end of the game is
    // reported to analytics.
    EXPECT_EQ(w.outside->reports.front(), "DeleteFile");
    EXPECT_EQ(w.Now(), (CullWorld::Counts{3, 2, 1, 1, 4, 1})) << "the colony itself is left as it was";
    w.panel.Kill(KillAnts::Queen);
    EXPECT_EQ(w.GameOvers().size(), 1u) << "a colony dies once";
}

} // namespace
} // namespace myrmica
