/*
 * Checks the nest orders: how they are switched, what they cost, what they do and how the panel
 * shows them. The number given to logic.NestMaintenance picks repair (0), dead removal (1),
 * expansion (2) or hibernation (3), and giving the same number again cancels the order. The first
 * three share the workers at home and the gears display, and NM_Effect applies whichever of their
 * flags are set. Hibernation takes no workers and changes the next-turn button instead.
 */
#include <gtest/gtest.h>

#include "CoreWorld.h"
#include "core/NestMaintenance.h"

namespace myrmica::testing {
namespace {

TEST(NestMaintenance, AnOrderTakesFiveWorkersAndGivesThemBack) {
    CoreWorld w;
    w.colony.SetWorkerAnts(5);
    w.logic.NestMaintenance(0);
    EXPECT_TRUE(w.colony.NM_repair());
    EXPECT_EQ(w.colony.WorkerAnts(), 0);
    EXPECT_EQ(w.screen.NM_Repair, "Button/Working");
    EXPECT_TRUE(w.screen.gearsShown);
    EXPECT_TRUE(w.Logged("Enabled Nestrepair"));

    w.logic.NestMaintenance(0);
    EXPECT_FALSE(w.colony.NM_repair());
    EXPECT_EQ(w.colony.WorkerAnts(), 5);
    EXPECT_EQ(w.screen.NM_Repair, "Button/Send");
    EXPECT_FALSE(w.screen.gearsShown);
    EXPECT_TRUE(w.Logged("Disabled Nestrepair"));
}

// One worker below the price of five, the order is refused with error 3 and neither the flag, the
// workers nor the label changes.
TEST(NestMaintenance, FourWorkersAreTooFew) {
    CoreWorld w;
    w.colony.SetWorkerAnts(4);
    w.logic.NestMaintenance(2);
    EXPECT_EQ(w.shell->errors, (std::vector<int>{3}));
    EXPECT_FALSE(w.colony.NM_expand());
    EXPECT_EQ(w.colony.WorkerAnts(), 4);
    EXPECT_EQ(w.screen.NM_Expand, "Button/Send");
}

// Three orders take 15 of the 20 workers and leave 5. Cancelling one gives 5 back, and the gears
// stay because two orders still run; the unknown selection 7 must leave the count at 10.
TEST(NestMaintenance, TheThreeOrdersRunSideBySide) {
    CoreWorld w;
    for (int selection : {0, 1, 2}) w.logic.NestMaintenance(selection);
    EXPECT_EQ(w.colony.WorkerAnts(), 5);
    EXPECT_TRUE(w.Logged("Enabled Dead Removal"));
    EXPECT_TRUE(w.Logged("Enabled Expansion"));
    w.logic.NestMaintenance(1);
    EXPECT_TRUE(w.screen.gearsShown);
    w.logic.NestMaintenance(7); // no such order
    EXPECT_EQ(w.colony.WorkerAnts(), 10);
}

TEST(NestMaintenance, EffectsRepairClearCorpsesAndExpand) {
    CoreWorld w;
    w.Edit([](PlayerColony& c) {
        c.NM_repair = true;
        c.NM_remove = true;
        c.NM_expand = true;
        c.nestHealth = 98;
        c.deadSoldierAnts = 2;
        c.deadWorkerAnts = 10;
    });
    w.nest->soldierBarracks = true;
    // This is a copy, so it keeps the old limits to compare with after NM_Effect has changed the
    // colony.
    const PlayerColony before = w.colony.Colony();
    w.logic.NM_Effect();
    const PlayerColony& after = w.colony.Colony();
    EXPECT_EQ(after.nestHealth, 100);
    // Removal clears six corpses, soldiers first: the 2 soldiers go, and the remaining 4 come off
    // the workers, 10 - 4 = 6.
    EXPECT_EQ(after.deadSoldierAnts, 0);
    EXPECT_EQ(after.deadWorkerAnts, 6);
    EXPECT_EQ(after.carbonMax, before.carbonMax + 3);
    EXPECT_EQ(after.proteinMax, before.proteinMax + 3);
    EXPECT_EQ(after.constructionMaterialMax, before.constructionMaterialMax + 1);
    EXPECT_EQ(after.workerMax, before.workerMax + 1);
    EXPECT_EQ(after.soldierMax, before.soldierMax + 1);
    // Expansion raises soldierMax just while there is a barracks, so the second effect must leave
    // it at the value reached by the first.
    w.nest->soldierBarracks = false;
    w.logic.NM_Effect();
    EXPECT_EQ(w.colony.Colony().soldierMax, before.soldierMax + 1);
}

TEST(NestMaintenance, HibernationIsPlannedForTheNextTurn) {
    CoreWorld w;
    w.logic.NestMaintenance(3);
    EXPECT_TRUE(w.colony.NM_hibernate());
    EXPECT_EQ(w.screen.NM_HibernateButton.label, "Button/Planned");
    EXPECT_EQ(w.screen.nextTurnButtonText, "Button/Hibernate");
    EXPECT_EQ(w.colony.WorkerAnts(), 20);
    EXPECT_TRUE(w.Logged("Enabled Hibernation"));
    w.logic.NestMaintenance(3);
    EXPECT_FALSE(w.colony.NM_hibernate());
    EXPECT_EQ(w.screen.nextTurnButtonText, "Nest/Next Turn");
    EXPECT_TRUE(w.Logged("Disabled Hibernation"));
}

// Turn 9 without a swarm is the one usable case; turn 11 is refused because drones are leaving.
// Adding the component is enough to bring the labels and gears in line with the colony's flags,
// here with dead removal running.
TEST(NestMaintenance, ThePanelOffersHibernationOnlyInWinterWithoutASwarm) {
    struct Case {
        int turn;
        bool swarm;
        bool usable;
    };
    for (const Case& c :
         {Case{1, false, false}, Case{4, false, false}, Case{7, false, false}, Case{9, false, true}, Case{11, true, false}}) {
        CoreWorld w;
        w.Edit([&](PlayerColony& r) {
            r.turn = c.turn;
            r.dronesLeaving = c.swarm;
            r.NM_remove = true;
        });
        auto& panel = w.scene.CreateObject("NestMaintenance").AddComponent<NestMaintenance>();
        EXPECT_EQ(w.screen.NM_HibernateButton.interactable, c.usable) << c.turn;
        EXPECT_EQ(w.screen.NM_Remove, "Button/Working");
        EXPECT_EQ(w.screen.NM_Repair, "Button/Send");
        EXPECT_TRUE(panel.gears);
    }
}

} // namespace
} // namespace myrmica::testing
