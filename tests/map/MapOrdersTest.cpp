/*
 * Drives the scouting, harvesting and call-off menus against a real map and colony. Each test
 * builds its own world, prepares the grid and sets the worker count before PrepareMenu, so that
 * the menu opens on the numbers under test. A confirmed scouting or harvest order takes its
 * workers out of the colony at once, and MasterTurn later settles the groups that come home.
 */
#include <gtest/gtest.h>

#include "map/CancelHarvest.h"
#include "map/HarvestPopup.h"
#include "map/MapWorld.h"
#include "map/ScoutPopUp.h"

namespace myrmica {
namespace {

using testing::MapWorld;

// Builds a menu on its own scene object and leaves it inactive, so a test starts with the menu
// closed.
template <class Menu>
Menu& AddMenu(MapWorld& w, const char* name) {
    Menu& menu = w.scene.CreateObject(name).template AddComponent<Menu>();
    menu.gameObject().SetActive(false);
    return menu;
}

TEST(MapOrders, ScoutGroupsRunFromOneToTen) {
    struct Case {
        int workers, start;
        bool minus, plus;
        int plusPresses, reached;
    };
    // The starting group is the worker count kept between 1 and 5: zero still shows 1, three shows
    // 3 and twelve shows 5. With no workers, the send button is what differs from a group of one.
    const Case cases[] = {
        {0, 1, false, false, 0, 1},
        {1, 1, false, false, 0, 1},
        {3, 3, true, false, 0, 3},
        {12, 5, true, true, 5, 10},
    };
    for (const Case& c : cases) {
        MapWorld w;
        w.grid.PrepareGrid(false);
        ScoutPopUp& scout = AddMenu<ScoutPopUp>(w, "Scout");
        w.colony.SetWorkerAnts(c.workers);
        scout.PrepareMenu(&w.At(3, 3)); // scouts always leave from home
        EXPECT_EQ(scout.currentTile(), &w.Home());
        EXPECT_EQ(scout.selectedAmountOfWorkers, c.start) << c.workers;
        EXPECT_EQ(scout.minusButton.interactable, c.minus) << c.workers;
        EXPECT_EQ(scout.plusButton.interactable, c.plus) << c.workers;
        EXPECT_EQ(scout.sendWorkersButton.interactable, c.workers > 0);
        // The presses are an upper limit, since a disabled button ends the loop early. Twelve
        // workers go from 5 to 10.
        for (int i = 0; i < c.plusPresses && scout.plusButton.interactable; ++i) scout.PlusWasPressed();
        EXPECT_EQ(scout.selectedAmountOfWorkers, c.reached) << c.workers;
        EXPECT_EQ(scout.text_accuracy, std::to_string(c.reached * 10) + "%");
    }
}

TEST(MapOrders, SentScoutsAreSettledByTheNextMapTurn) {
    MapWorld w;
    w.grid.PrepareGrid(false);
    ScoutPopUp& scout = AddMenu<ScoutPopUp>(w, "Scout");
    w.colony.SetWorkerAnts(12);
    // A null tile will do, because the menu picks the home tile itself. Of twelve workers 5 go out
    // and 7 stay, and the turn brings the count back to 12.
    scout.PrepareMenu(nullptr);
    scout.ButtonPress(0);
    EXPECT_EQ(w.colony.WorkerAnts(), 7);
    EXPECT_EQ(w.map.scoutingGroups, std::vector<int>{5});
    EXPECT_TRUE(w.Home().AntMarkerShown());
    EXPECT_FALSE(scout.gameObject().activeSelf());
    EXPECT_TRUE(w.Logged("Scouting with 5 workers"));
    w.map.MasterTurn();
    EXPECT_EQ(w.colony.WorkerAnts(), 12);
    EXPECT_FALSE(w.Home().AntMarkerShown());
    ASSERT_EQ(w.events.size(), 1u);
}

TEST(MapOrders, HarvestChooserAndEstimate) {
    MapWorld w;
    w.grid.PrepareGrid(false);
    HarvestPopup& harvest = AddMenu<HarvestPopup>(w, "Harvest");
    Tile& t = w.Edit(14, 8, [](TileContent& c) {
        c.tileState = TileState::HasFood;
        c.chd = 25;
        c.proteine = 0;
        c.material = 0;
    });
    w.colony.SetWorkerAnts(1);
    harvest.PrepareMenu(&t);
    // A lone worker is not chosen beforehand, so there is no turn count to show. After one press,
    // 25 units at 1 a turn take 25 turns.
    EXPECT_EQ(harvest.selectedAmountOfWorkers, 0);
    EXPECT_EQ(harvest.textTurnsUntilDone, "X");
    EXPECT_FALSE(harvest.minusButton.interactable);
    EXPECT_TRUE(harvest.plusButton.interactable);
    harvest.PlusWasPressed();
    EXPECT_EQ(harvest.selectedAmountOfWorkers, 1);
    EXPECT_FALSE(harvest.plusButton.interactable);
    EXPECT_EQ(harvest.textTurnsUntilDone, "25");

    w.colony.SetWorkerAnts(24);
    harvest.PrepareMenu(&t);
    EXPECT_EQ(harvest.selectedAmountOfWorkers, 10);
    EXPECT_EQ(harvest.textTurnsUntilDone, "3"); // 25 units, 10 a turn, rounded up
    // From 10, two steps of ten would give 30, so the count stops at the 24 workers there are.
    // Three steps back go 14, 4 and then 1.
    harvest.Plus10();
    harvest.Plus10();
    EXPECT_EQ(harvest.selectedAmountOfWorkers, 24);
    EXPECT_FALSE(harvest.plusButton.interactable);
    harvest.Minus10();
    harvest.Minus10();
    harvest.Minus10();
    EXPECT_EQ(harvest.selectedAmountOfWorkers, 1);
    EXPECT_FALSE(harvest.minusButton.interactable);
    harvest.PlusWasPressed();
    harvest.ButtonPress(0);
    EXPECT_EQ(t.tileState(), TileState::Harvesting);
    EXPECT_EQ(t.WorkersOnTile(), 2);
    EXPECT_EQ(w.colony.WorkerAnts(), 22);
    EXPECT_TRUE(w.Logged("Harvesting tile 14 8 with 2 workers"));
}

TEST(MapOrders, CallingAHarvestOffBringsTheWorkersHomeNextTurn) {
    MapWorld w;
    w.grid.PrepareGrid(false);
    CancelHarvest& cancel = AddMenu<CancelHarvest>(w, "Cancel");
    Tile& t = w.Edit(14, 8, [](TileContent& c) {
        c.tileState = TileState::Harvesting;
        c.chd = 0;
        c.proteine = 0;
        c.material = 12;
        c.workersOnTile = 6;
    });
    // With an empty colony, the 6 workers counted after the turn can only have come from the tile.
    w.colony.SetWorkerAnts(0);
    cancel.PrepareMenu(&t);
    EXPECT_EQ(cancel.antsOnTileText, "6");
    cancel.ButtonPress(0);
    EXPECT_EQ(t.tileState(), TileState::Returning);
    w.map.MasterTurn();
    EXPECT_EQ(t.tileState(), TileState::HasFood);
    EXPECT_EQ(w.colony.WorkerAnts(), 6);
    EXPECT_EQ(t.TileContentMaterial(), 12); // nothing more was carried
}

} // namespace
} // namespace myrmica
