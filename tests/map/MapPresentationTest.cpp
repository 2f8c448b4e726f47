/*
 * Checks what the player is shown of the map: tile icons and numbers, harvest figures, chance
 * panels and the outpost menu. The tests set up a record or the colony, call the refresh or setup
 * method and read the widget's own fields, so nothing has to be drawn. After an Edit,
 * RefreshNumbers brings the icons in line with the record.
 */
#include <gtest/gtest.h>

#include "map/ExploreHandler.h"
#include "map/MapSpawner.h"
#include "map/MapWorld.h"
#include "map/OutpostPopUp.h"
#include "map/TileTextManager.h"

namespace myrmica {
namespace {

// Relies on the tile having a text object that carries a TileTextManager, as neither pointer is
// checked.
TileTextManager& Icons(Tile& t) { return *t.textMeshPro()->GetComponent<TileTextManager>(); }

TEST(TileTextManager, ShowsTheIconAndNumberOfWhatTheTileHolds) {
    testing::MapWorld w;
    Tile& food = w.Edit(14, 8, [](TileContent& c) {
        c.tileState = TileState::HasFood;
        c.chd = 20;
        c.proteine = 5;
    });
    food.RefreshNumbers();
    ASSERT_EQ(Icons(food).Icons().size(), 1u);
    EXPECT_EQ(Icons(food).NumberText(), "20");
    EXPECT_FLOAT_EQ(Icons(food).Icons()[0]->transform.localPosition.x, -17.f);

    // Rival ants hide the food: the record still holds 20 and 5, but the icon goes and the number
    // reads 0.
    w.Edit(14, 8, [](TileContent& c) { c.tileHasAIAnts = true; });
    food.RefreshNumbers();
    EXPECT_TRUE(Icons(food).Icons().empty());
    EXPECT_EQ(Icons(food).NumberText(), "0");

    Tile& outpost = w.Edit(16, 8, [](TileContent& c) {
        c.tileState = TileState::Outpost;
        c.chd = 4;
        c.material = 7;
    });
    outpost.RefreshNumbers();
    const auto icons = Icons(outpost).Icons();
    ASSERT_EQ(icons.size(), 2u);
    // Two icons sit evenly about the centre, 17.5 to each side.
    EXPECT_FLOAT_EQ(icons[0]->transform.localPosition.x, -17.5f);
    EXPECT_FLOAT_EQ(icons[1]->transform.localPosition.x, 17.5f);
    EXPECT_FALSE(Icons(outpost).tmpRes->activeSelf());
}

TEST(MapSpawner, HarvestFiguresFollowTheDistance) {
    struct Case {
        float distance;
        int workers, rivalWorkers, figures;
    } cases[] = {{186.f, 3, 0, 3}, {186.f, 0, 0, 0},  {186.f, 4, 2, 5},  {186.f, 30, 0, 5},
                 {300.f, 3, 0, 7}, {500.f, 3, 0, 10}, {900.f, 30, 0, 15}};
    // At 186 there is one figure per ant of both sides, capped at 5, so 4 and 2 give 5. Farther
    // off, 3 workers make 7 figures at 300 and 10 at 500.
    for (const Case& c : cases) EXPECT_EQ(MapSpawner::HarvestFigureCount(c.distance, c.workers, c.rivalWorkers), c.figures) << c.distance;
}

TEST(ExploreHandler, PanelsFollowTheChancesAndButtonsTheColony) {
    testing::MapWorld w;
    auto& explore = w.scene.CreateObject("Explore").AddComponent<ExploreHandler>();
    w.colony.SetWorkerAnts(9);
    w.colony.SetSoldierAnts(5);
    // Only chances above zero get a panel, packed in list order: slot 1 fills the first panel and
    // slot 4 the second. Nine workers are too few to send, while five soldiers are enough.
    explore.SetupMenu({0, 30, 0, 0, 70, 0}, true, false);
    EXPECT_EQ(explore.sendWorkers.label, "Button/NotEnoughWorkers");
    EXPECT_FALSE(explore.sendWorkers.interactable);
    EXPECT_TRUE(explore.sendSoldiers.interactable);
    ASSERT_EQ(explore.PanelsShown(), 2);
    EXPECT_EQ(explore.resPanels[0].resIcon, 1);
    EXPECT_EQ(explore.resPanels[1].Text, "70%");
    EXPECT_FLOAT_EQ(explore.statBackgroundPosition.x, -388.f);
    EXPECT_FLOAT_EQ(explore.statBackgroundSize.x, 210.f);
    explore.SetupMenu({}, false, true);
    EXPECT_TRUE(explore.nothingText);
    EXPECT_EQ(explore.PanelsShown(), 0);
}

TEST(OutpostPopUp, BuildingNeedsWorkersFirstThenMaterial) {
    struct Case {
        int workers, material;
        TileState after;
    } cases[] = {{9, 100, TileState::Depleted}, {10, 49, TileState::Depleted}, {10, 50, TileState::OutpostConstruction}};
    // One worker or one unit of material short leaves the tile and the workers as they were. With
    // 10 and 50 the build starts, takes all ten workers and sets the timer to 3.
    for (const Case& c : cases) {
        testing::MapWorld w;
        auto& popUp = w.scene.CreateObject("Outpost").AddComponent<OutpostPopUp>();
        Tile& t = w.Edit(14, 8, [](TileContent& content) { content.tileState = TileState::Depleted; });
        w.colony.SetWorkerAnts(c.workers);
        w.colony.SetConstructionMaterial(c.material);
        popUp.PrepareOutpost(&t);
        EXPECT_TRUE(popUp.constructionGroup);
        popUp.ConstructButtonDown();
        EXPECT_EQ(t.tileState(), c.after) << c.workers << " " << c.material;
        const bool built = c.after == TileState::OutpostConstruction;
        EXPECT_EQ(w.colony.WorkerAnts(), built ? 0 : c.workers);
        EXPECT_EQ(t.OutpostConstructionTimer(), built ? 3 : -1);
    }
}

} // namespace
} // namespace myrmica
