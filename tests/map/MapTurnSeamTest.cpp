#include <gtest/gtest.h>

#include <string>

#include "core/GameLogic.h"
#include "map/MapWorld.h"

namespace myrmica {
namespace {

// The colony's turn reaches the real map through its seams: the grid is prepared at the start,
// the map turn runs in every turn and the year-end reset on the last one.
struct GameWithMap {
    GameWithMap() : logic(w.scene.CreateObject("GameLogic").AddComponent<GameLogic>()) {
        rt::SceneObject& eggs = w.scene.CreateObject("EggSprites");
        for (int i = 0; i < GameLogic::kEggSpriteSlots; ++i) w.scene.CreateObject("egg" + std::to_string(i), &eggs).SetActive(false);
        logic.eggSpriteHolder = &eggs;
        w.scene.RunPendingStarts();
        logic.StartGame(false);
    }
    testing::MapWorld w;
    GameLogic& logic;
};

TEST(MapTurnSeam, StartingAGamePreparesTheMap) {
    GameWithMap g;
    EXPECT_EQ(g.w.Home().tileState(), TileState::Home);
    EXPECT_EQ(g.w.At(14, 8).tileState(), TileState::Undiscovered);
}

TEST(MapTurnSeam, TheTurnRunsTheMapTurnAndFeedsTheAntsOutThere) {
    GameWithMap g;
    g.w.colony.SetTurn(0);
    Tile& t = g.w.Edit(14, 8, [](TileContent& c) {
        c.tileState = TileState::Harvesting;
        c.chd = 0;
        c.material = 0;
        c.proteine = 40;
        c.workersOnTile = 12;
    });
    const int protein = g.w.colony.FoodProtein();
    g.logic.NextTurn();
    EXPECT_EQ(t.TileContentProt(), 28);
    EXPECT_EQ(g.w.map.workersOnTile, 12);
    EXPECT_GT(g.w.colony.FoodProtein(), protein);
}

TEST(MapTurnSeam, TheLastTurnOfTheYearResetsTheMap) {
    GameWithMap g;
    g.w.colony.SetTurn(static_cast<int>(g.w.colony.Seasons().size()) - 1);
    Tile& emptied = g.w.Edit(3, 3, [](TileContent& c) {
        c.tileState = TileState::Depleted;
        c.tileContentName = "kept";
    });
    g.logic.NextTurn();
    EXPECT_EQ(emptied.tileState(), TileState::Forbidden);
    EXPECT_NE(emptied.TileContentName(), "kept");
}

} // namespace
} // namespace myrmica
