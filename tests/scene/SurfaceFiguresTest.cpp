// The game scene as built: tiles harvested on the map show their workers above the nest.
#include <gtest/gtest.h>

#include "core/GameLogic.h"
#include "map/GridBuilder.h"
#include "map/Tile.h"
#include "nest/WorkersMovement.h"
#include "nest/WorkersTop.h"
#include "runtime/DataFolder.h"
#include "runtime/MemorySettingsStore.h"
#include "runtime/Scene.h"
#include "scene/GameScene.h"
#include "support/TempFolder.h"

namespace myrmica {
namespace {

// The figures of all tiles share one list, ten for each start of a harvest, so the test follows
// them by position and count.
TEST(SurfaceFigures, EveryHarvestedTileShowsTenWorkersUntilItsHarvestEnds) {
    rt::MemorySettingsStore settings;
    testsupport::TempFolder folder;
    rt::DataFolder dataFolder = rt::DataFolder::Open(folder.path().string(), {});
    rt::Scene scene;
    scene.SetService<rt::SettingsStore>(&settings);
    scene.SetService<rt::DataFolder>(&dataFolder);
    BuildGameScene(scene);
    scene.Tick(1.f / 60);
    GameLogic::instance(scene)->StartGame(false);
    scene.Tick(1.f / 60);

    GridBuilder& grid = *GridBuilder::instance(scene);
    WorkersTop& top = *WorkersTop::instance(scene);
    // The indices are 17 * 14 + 8 = 246 and 17 * 16 + 8 = 280, so these are two separate tiles.
    Tile& first = *grid.TileAt(17 * 14 + 8);
    Tile& second = *grid.TileAt(17 * 16 + 8);
    EXPECT_TRUE(top.activeWorkers.empty());
    first.SetTileState(TileState::Harvesting);
    second.SetTileState(TileState::Harvesting);
    ASSERT_EQ(top.activeWorkers.size(), 20u);
    // Entries 0 to 9 belong to the first tile and 10 to 19 to the second, so index 10 is the
    // second tile's first figure.
    const rt::Weak<rt::SceneObject> secondsFirst = top.activeWorkers[10];

    first.SetTileState(TileState::HasFood);
    scene.Tick(1.f / 60);
    ASSERT_EQ(top.activeWorkers.size(), 10u) << "the other tile's workers stay";
    // With the first tile's ten gone, the list has closed up and the same figure has moved from
    // index 10 to 0.
    EXPECT_EQ(top.activeWorkers[0], secondsFirst);
    EXPECT_EQ(secondsFirst->parent()->name(), "NestAnts");
    EXPECT_TRUE(secondsFirst->GetComponent<WorkersMovement>()->res);

    // Harvested again, a tile sends ten more, and its end takes them all.
    second.SetTileState(TileState::Harvesting);
    // The second tile was still harvesting, so setting the state again adds to its figures: 10 +
    // 10 = 20.
    EXPECT_EQ(top.activeWorkers.size(), 20u);
    second.SetTileState(TileState::Returning);
    EXPECT_TRUE(top.activeWorkers.empty());
}

} // namespace
} // namespace myrmica
