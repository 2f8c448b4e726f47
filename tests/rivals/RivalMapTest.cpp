// How the rivals look on the map: their nests in their colours, their foragers walking in
// them, each species with its own mark, and their raiders standing on the tiles they fight on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "map/MapFigures.h"
#include "map/MapMovement.h"
#include "map/MapSpawner.h"
#include "map/MapTemplates.h"
#include "rivals/RivalWorld.h"
#include "runtime/render/Sprite.h"

namespace myrmica::testing {
namespace {

// The figures are configured on the grid before a test places any ants, so the spawners have
// something to show. Spawner dereferences the component directly and so needs a tile that carries
// a MapSpawner.
struct RivalMapWorld : RivalWorld {
    RivalMapWorld() { MapTemplates::ConfigureFigures(grid.gameObject().AddComponent<MapFigures>()); }
    MapSpawner& Spawner(int row, int column) { return *At(row, column).gameObject().GetComponent<MapSpawner>(); }
};

// Follows a colony's colour from the nest to the walkers, and checks that the walkers start from
// the nest and vanish with RemoveAI.
TEST(RivalMap, ANestTakesItsColonysColourAndItsForagersWalkInIt) {
    RivalMapWorld w;
    AI& colony = w.Colony(AntRole::AIDriver, 8, 4);
    const rt::Color own = w.rivals.GetAntColor(colony.colorIndex);
    const rt::Sprite* mound = w.At(8, 4).Biome()->GetComponent<rt::Sprite>();
    ASSERT_NE(mound, nullptr);
    // The mound need only come close to the colony's colour, within 0.15 in red and green, whereas
    // the walkers' tint below must match exactly.
    EXPECT_NEAR(mound->color.r, own.r, 0.15f);
    EXPECT_NEAR(mound->color.g, own.g, 0.15f);

    Tile& field = w.At(12, 4);
    field.AddAIToTile(colony.id, colony.colorIndex, colony.AIDifficulty(), 20);
    const auto& walkers = w.Spawner(12, 4).rivalAntObjects;
    // An empty list would let the loop below pass without checking anything, and front() further
    // down would have no element to return.
    ASSERT_FALSE(walkers.empty());
    for (const auto& walker : walkers) {
        const MapMovement* movement = walker.get()->GetComponent<MapMovement>();
        EXPECT_EQ(movement->tint, own);
        const rt::Vec3 nest = w.At(8, 4).gameObject().transform.localPosition;
        EXPECT_EQ(movement->nest.x, nest.x) << "they come from their nest";
        EXPECT_EQ(movement->nest.y, nest.y);
        EXPECT_NE(walker.get()->Find("Badge"), nullptr) << "a driver ant carries its mark";
    }
    // Half a second lets the fade-in run. Red alone is compared afterwards, since a fade may
    // change the opacity and a comparison of whole colours would then fail.
    w.scene.Tick(0.5f);
    const rt::Sprite* first = walkers.front().get()->GetComponent<rt::Sprite>();
    EXPECT_EQ(first->color.r, own.r) << "fading in keeps the colour";
    field.RemoveAI();
    EXPECT_TRUE(w.Spawner(12, 4).rivalAntObjects.empty());
}

// The ring in the colony's colour marks every tile it holds, on the plate that a covered tile
// hides, and goes when its ants do.
TEST(RivalMap, TheTilesAColonyHoldsWearItsRing) {
    RivalMapWorld w;
    AI& colony = w.Colony(AntRole::AIHoney, 8, 4);
    const rt::Color own = w.rivals.GetAntColor(colony.colorIndex);
    Tile& nest = w.At(8, 4);
    Tile& field = w.At(12, 4);
    ASSERT_NE(field.rivalRim(), nullptr);
    EXPECT_FALSE(field.rivalRim()->activeSelf());
    field.AddAIToTile(colony.id, colony.colorIndex, colony.AIDifficulty(), 20);
    for (Tile* held : {&nest, &field}) {
        EXPECT_TRUE(held->rivalRim()->activeSelf()) << held->name();
        EXPECT_EQ(held->rivalRim()->GetComponent<rt::Sprite>()->color, own) << held->name();
        EXPECT_EQ(held->rivalRim()->parent(), held->flathex()) << "hidden with the tile while it is covered";
    }
    field.RemoveAI();
    EXPECT_FALSE(field.rivalRim()->activeSelf());
    // The colony reference must not be used after this call. The check that follows reads the
    // tile, which outlives the colony.
    w.rivals.DestroyAI(colony);
    EXPECT_FALSE(nest.rivalRim()->activeSelf()) << "a ruin belongs to nobody";
}

// RivalFigure is called for five roles and the addresses of the results go into a set. Two roles
// sharing a figure would leave fewer than five entries.
TEST(RivalMap, EachSpeciesHasAFigureOfItsOwn) {
    RivalMapWorld w;
    const MapFigures& figures = *w.grid.gameObject().GetComponent<MapFigures>();
    std::set<const rt::Prefab*> seen;
    for (const AntRole species : {AntRole::AIFireAnt, AntRole::AIHoney, AntRole::AIDriver, AntRole::AICarpenter, AntRole::standard})
        seen.insert(&figures.RivalFigure(static_cast<int>(species)));
    EXPECT_EQ(seen.size(), 5u);
}

// Twelve soldiers show as three figures, and losses down to eight leave those three standing. They
// go when RemoveAI clears the tile.
TEST(RivalMap, RaidersStandOnTheTileUntilTheyLeave) {
    RivalMapWorld w;
    AI& colony = w.Colony(AntRole::AIFireAnt, 8, 4);
    Tile& t = w.At(12, 4);
    // Owner and colour are set before the soldiers, so the figures can take the colony's colour as
    // they appear.
    t.SetAiID(colony.id);
    t.SetAIColor(colony.colorIndex);
    t.SetAISoldiersOnTile(12);
    // A reference and not a copy, so the later size checks see the spawner's list as it is after
    // each change.
    const auto& raiders = w.Spawner(12, 4).rivalSoldierObjects;
    ASSERT_EQ(raiders.size(), 3u);
    EXPECT_EQ(raiders.front().get()->parent(), t.flathex()) << "hidden with the tile while it is covered";
    EXPECT_EQ(raiders.front().get()->GetComponent<rt::Sprite>()->color, w.rivals.GetAntColor(colony.colorIndex));
    t.SetAISoldiersOnTile(8); // losses
    EXPECT_EQ(raiders.size(), 3u);
    t.RemoveAI();
    EXPECT_TRUE(raiders.empty());
}

} // namespace
} // namespace myrmica::testing
