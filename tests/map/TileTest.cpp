/*
 * Covers the life of a single tile: exploring, revealing, freezing, the year-end reset, and the
 * ants of both sides on it. Tests prepare the grid first, then put the tile into the wanted state
 * and call the step under test. Results are read from the record, the colony's ant counts, the
 * tile's scene objects and the log. Scene objects are removed with a delay, so a test that looks
 * for a removed one calls FlushDestroyed first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "map/ClickHandler.h"
#include "map/Constants/GameColors.h"
#include "map/MapWorld.h"
#include "map/TileTextUpdater.h"
#include "runtime/render/Sprite.h"

namespace myrmica {
namespace {

using testing::MapWorld;
using Colors = Constants::GameColors;

// A revealed tile of the given biome with the given record edits, ready for exploring.
Tile& Prepared(MapWorld& w, int row, int column, int biome, const std::function<void(TileContent&)>& edit) {
    // The order matters. The record goes in after PrepareGrid, which sets up the tiles, and before
    // the landscape is rebuilt, which follows the biome in the record.
    w.grid.PrepareGrid(false);
    Tile& t = w.At(row, column);
    // Starts from the defaults and not from the tile's own content, so that only the biome and
    // what edit puts in can decide the outcome.
    TileContent c;
    c.biomeNr = biome;
    c.tileState = TileState::Discovering;
    edit(c);
    t.SetContent(c);
    if (rt::SceneObject* old = t.Biome()) w.scene.Destroy(old);
    w.grid.TurnDestroyedNestIntoRegular(t, false); // the landscape of that biome
    return t;
}

// The cases show what wins. Rival ants leave the tile Depleted even with 40 carbohydrates on it,
// and empty land does so even with lice. Lice count as an enemy on biome 3, and a rival's id alone
// makes the tile an explored nest.
TEST(Tile, ExploringEndsByWhatTheTileHolds) {
    struct Case {
        const char* what;
        int biome; // 11 water, 13 "Empty", 0 forest
        std::function<void(TileContent&)> edit;
        TileState expected;
    };
    // clang-format off
    const Case cases[] = {
        {"food", 0, [](TileContent& c) { c.chd = 40; }, TileState::HasFood},
        {"insects", 0, [](TileContent& c) { c.tileHasEnemy = true; c.proteine = 150; }, TileState::HasEnemy},
        {"lice only", 3, [](TileContent& c) { c.tileHasLice = true; }, TileState::HasEnemy},
        {"rival soldiers on food", 0,
         [](TileContent& c) {
             c.chd = 40;
             c.tileHasAIAnts = true;
             c.aiSoldiersOnTile = 5;
         },
         TileState::Depleted},
        {"rival workers, nothing else", 0,
         [](TileContent& c) {
             c.tileHasAIAnts = true;
             c.aiWorkersOnTile = 5;
         },
         TileState::Depleted},
        {"empty land", 13, [](TileContent&) {}, TileState::Depleted},
        {"water", 11, [](TileContent&) {}, TileState::Depleted},
        {"lice on empty land", 13, [](TileContent& c) { c.tileHasLice = true; }, TileState::Depleted},
        {"a rival nest", 0, [](TileContent& c) { c.aiID = 2; }, TileState::AINestexplored},
    };
    // clang-format on
    for (const Case& c : cases) {
        MapWorld w;
        Tile& t = Prepared(w, 5, 5, c.biome, c.edit);
        t.DiscoverTile(1);
        EXPECT_EQ(t.tileState(), c.expected) << c.what;
        EXPECT_EQ(t.BorderColor(), Colors::AntColor) << c.what;
        // The tile and its neighbours are open to taps now.
        for (Tile* n : w.grid.GetNeighbours(t)) EXPECT_TRUE(n->clickHandler()->enabled()) << c.what << " " << n->name();
    }
}

TEST(Tile, ExploringInAutumnAndWinterFindsLess) {
    struct Case {
        int modifier, protein, chd, material;
    };
    // The modifier divides and rounds down: 75, 40 and 10 become 37, 20 and 5 at 2, and 25, 13 and
    // 3 at 3. Zero is a case of its own that leaves nothing.
    for (const Case c : {Case{1, 75, 40, 10}, Case{2, 37, 20, 5}, Case{3, 25, 13, 3}, Case{0, 0, 0, 0}}) {
        MapWorld w;
        Tile& t = Prepared(w, 5, 5, 0, [](TileContent& r) {
            r.proteine = 75;
            r.chd = 40;
            r.material = 10;
        });
        t.DiscoverTile(c.modifier);
        EXPECT_EQ(t.TileContentProt(), c.protein) << c.modifier;
        EXPECT_EQ(t.TileContentCarbon(), c.chd) << c.modifier;
        EXPECT_EQ(t.TileContentMaterial(), c.material) << c.modifier;
    }
}

TEST(Tile, RevealingUnlocksHiddenTilesAndRivalNests) {
    MapWorld w;
    w.grid.PrepareGrid(false);
    Tile& hidden = w.At(3, 3);
    // Puts a scouting mark on the shade, which the reveal has to take off again along with the
    // scouted value.
    hidden.MarkAsScouted();
    ASSERT_NE(hidden.shade()->Find("ScoutedCHD"), nullptr);
    hidden.RemoveShade();
    EXPECT_EQ(hidden.tileState(), TileState::Undiscovered);
    EXPECT_FALSE(hidden.shade()->activeSelf());
    EXPECT_TRUE(hidden.flathex()->activeSelf());
    EXPECT_TRUE(hidden.Biome()->activeSelf());
    EXPECT_EQ(hidden.Content().scouted, 0);
    w.scene.FlushDestroyed();
    EXPECT_EQ(hidden.shade()->Find("ScoutedCHD"), nullptr);

    Tile& nest = w.At(3, 5);
    // A nest placed on a hidden tile is AINest and becomes AINestrevealed only when the shade
    // goes. On an open tile that first state is skipped.
    nest.TurnIntoAINest(2, "Red colony", 1);
    EXPECT_EQ(nest.tileState(), TileState::AINest);
    EXPECT_TRUE(nest.shade()->activeSelf()); // a hidden nest stays hidden
    nest.RemoveShade();
    EXPECT_EQ(nest.tileState(), TileState::AINestrevealed);

    // On a tile the player can see, the nest is known at once.
    Tile& open = w.At(14, 8);
    open.TurnIntoAINest(3, "Black colony", 2);
    EXPECT_EQ(open.tileState(), TileState::AINestrevealed);
    // A text key is added after a line break, so the stored name is longer than the one passed in.
    EXPECT_EQ(open.TileContentName(), "Black colony\nTile/AntColony");
    EXPECT_EQ(open.AiID(), 3);
    EXPECT_EQ(open.AIColor(), 2);
}

TEST(Tile, FreezingTakesTwoStepsAndKillsNothingOnTheFirst) {
    MapWorld w;
    w.grid.PrepareGrid(false);
    Tile& t = w.At(14, 8);
    TileContent c = t.Content();
    c.tileState = TileState::Harvesting;
    c.chd = 30;
    c.workersOnTile = 6;
    t.SetContent(c);
    t.SetBorderColor(Colors::Activetile);
    w.colony.SetWorkerAnts(0);

    // The first call only marks the tile: workers, food and state stay, and just the winter state
    // and the border change.
    t.FreezeTile();
    EXPECT_EQ(t.WinterState(), WinterState::Freezing);
    EXPECT_EQ(t.WorkersOnTile(), 6);
    EXPECT_EQ(t.TileContentCarbon(), 30);
    EXPECT_EQ(t.BorderColor(), Colors::FreezingTile);
    EXPECT_EQ(t.tileState(), TileState::Harvesting); // freezing never changes the state

    // The second call empties the tile. The colony had no workers, so the 6 it has now came from
    // here. The frozen shade is shown instead of the grey one, and the landscape is hidden.
    t.FreezeTile();
    EXPECT_EQ(t.WinterState(), WinterState::Frozen);
    EXPECT_EQ(t.TileContentCarbon(), 0);
    EXPECT_EQ(t.WorkersOnTile(), 0);
    EXPECT_EQ(w.colony.WorkerAnts(), 6); // emptying the tile sends its ants home
    EXPECT_TRUE(t.shade()->activeSelf());
    EXPECT_TRUE(t.frozenShade()->activeSelf());
    EXPECT_FALSE(t.greyShade()->activeSelf());
    EXPECT_FALSE(t.Biome()->activeSelf());
}

TEST(Tile, YearEndResetByState) {
    struct Case {
        TileState before;
        TileState after;
        bool freshContent;
    };
    // Outposts that stand or are being built last over the winter, but one being upgraded or taken
    // down does not. Nests that were revealed or explored go back to plain AINest.
    const Case cases[] = {
        {TileState::HasFood, TileState::Forbidden, true},
        {TileState::Depleted, TileState::Forbidden, true},
        {TileState::OutpostUpgrading, TileState::Forbidden, true},
        {TileState::OutpostDeconstruction, TileState::Forbidden, true},
        {TileState::AINestDestroyed, TileState::Forbidden, true},
        {TileState::Outpost, TileState::Outpost, false},
        {TileState::OutpostConstruction, TileState::OutpostConstruction, false},
        {TileState::AINest, TileState::AINest, false},
        {TileState::AINestrevealed, TileState::AINest, false},
        {TileState::AINestexplored, TileState::AINest, false},
    };
    for (const Case& c : cases) {
        MapWorld w;
        w.grid.PrepareGrid(false);
        Tile& t = w.At(4, 4);
        TileContent record = t.Content();
        record.tileState = c.before;
        record.tileContentName = "kept";
        t.SetContent(record);
        // Lifts the shade so that the check at the end proves the reset put it back. It also turns
        // the hidden AINest into AINestrevealed, which the reset has to undo.
        t.RemoveShade();
        t.ResetAfterWinter();
        EXPECT_EQ(t.tileState(), c.after) << TileStateName(c.before);
        // The name works as a marker: it survives only where the reset left the content alone.
        EXPECT_EQ(t.TileContentName() != "kept", c.freshContent) << TileStateName(c.before);
        EXPECT_TRUE(t.shade()->activeSelf()) << TileStateName(c.before);
    }
    // The ruin's biome comes back, hidden.
    MapWorld w;
    w.grid.PrepareGrid(false);
    Tile& ruin = w.At(4, 4);
    // Places a nest, ruins it and sets the matching state, so that the reset has a ruin to clear.
    // The flush comes before Biome is read, as the removal is delayed.
    w.grid.PlaceAI(ruin, false);
    w.grid.TurnNestIntoDestroyedNest(ruin);
    ruin.SetTileState(TileState::AINestDestroyed);
    ruin.ResetAfterWinter();
    w.scene.FlushDestroyed();
    EXPECT_EQ(ruin.Biome()->name(), MapTemplates::BiomeName(0));
    EXPECT_FALSE(ruin.Biome()->activeSelf());
    // The home tile keeps its state and content.
    Tile& home = w.Home();
    home.ResetAfterWinter();
    EXPECT_EQ(home.tileState(), TileState::Home);
}

TEST(Tile, PropertiesWithSideEffects) {
    MapWorld w;
    w.grid.PrepareGrid(false);
    Tile& t = w.At(4, 4);
    // Rival counts stop at 0, so taking away more ants than there are leaves none.
    t.SetAISoldiersOnTile(-4);
    EXPECT_EQ(t.AISoldiersOnTile(), 0);
    t.SetAIWorkersOnTile(-2);
    EXPECT_EQ(t.AIWorkersOnTile(), 0);

    t.SetTileText("");
    EXPECT_TRUE(w.Logged("Text changed in 4 4"));

    t.SetTileState(TileState::AINestrevealed);
    // Cleared so that the log holds only what the next changes write. Going from revealed to
    // explored stays silent, while destroying the nest is logged.
    w.scene.log().Clear();
    t.SetTileState(TileState::AINestexplored);
    EXPECT_FALSE(w.Logged("ai change in 4 4 from AINestrevealed to AINestexplored"));
    t.SetTileState(TileState::AINestDestroyed);
    EXPECT_TRUE(w.Logged("ai change in 4 4 from AINestexplored to AINestDestroyed"));
    EXPECT_EQ(t.tileState(), TileState::AINestDestroyed); // logged, never refused

    // The getters multiply two stored levels: 7 times 0 is 0 and 3 times 2 is 6. Reading 6 and
    // writing 7 therefore stores 7, which reads back as 14.
    TileContent c = t.Content();
    c.op_chdHarvestLvl = 7;
    c.op_CHDlvl = 0;
    c.op_protHarvestLvl = 3;
    c.op_Protlvl = 2;
    t.SetContent(c);
    EXPECT_EQ(t.OutpostCHDHarvestLvl(), 0);
    EXPECT_EQ(t.OutpostProtHarvestLvl(), 6);
    t.SetOutpostProtHarvestLvl(t.OutpostProtHarvestLvl() + 1); // writes the level, not the product
    EXPECT_EQ(t.Content().op_protHarvestLvl, 7);
    EXPECT_EQ(t.OutpostProtHarvestLvl(), 14);
}

TEST(Tile, EmptyingSendsEveryAntHome) {
    MapWorld w;
    w.grid.PrepareGrid(false);
    Tile& t = w.At(4, 4);
    TileContent c = t.Content();
    c.tileState = TileState::HasEnemy;
    c.chd = 10;
    c.tileHasEnemy = true;
    c.workersOnTile = 3;
    c.soldiersOnTile = 4;
    c.aiID = 2;
    c.aiSoldiersOnTile = 5;
    c.tileHasAIAnts = true;
    t.SetContent(c);
    // The colony starts with 1 of each, so 1 + 3 workers and 1 + 4 soldiers come out as 4 and 5.
    // The 5 rival soldiers are removed without being added to the colony.
    w.colony.SetWorkerAnts(1);
    w.colony.SetSoldierAnts(1);
    t.ClearTile();
    EXPECT_EQ(w.colony.WorkerAnts(), 4);
    EXPECT_EQ(w.colony.SoldierAnts(), 5);
    EXPECT_EQ(t.WorkersOnTile(), 0);
    EXPECT_EQ(t.SoldiersOnTile(), 0);
    EXPECT_EQ(t.AISoldiersOnTile(), 0);
    EXPECT_EQ(t.AiID(), 0);
    EXPECT_EQ(t.TileContentCarbon(), 0);
    EXPECT_FALSE(t.TileHasEnemy());
    EXPECT_FALSE(t.TileHasAIAnts());
}

TEST(Tile, RivalForagersTurnAFoodTileIntoAnEnemyTile) {
    MapWorld w;
    w.grid.PrepareGrid(false);
    Tile& food = w.At(14, 8);
    food.SetTileState(TileState::HasFood);
    // Arriving rivals make the food tile hostile, set its strength to 220 and its random factor to
    // 0. The find goes out as one tile event.
    food.AddAIToTile(4, 1, 220, 12);
    EXPECT_EQ(food.tileState(), TileState::HasEnemy);
    EXPECT_EQ(food.AiID(), 4);
    EXPECT_EQ(food.AIWorkersOnTile(), 12);
    EXPECT_EQ(food.EnemyDifficulty(), 220);
    EXPECT_EQ(food.RandomFactor(), 0);
    EXPECT_TRUE(food.TileHasAIAnts());
    EXPECT_TRUE(food.AIHarvest());
    EXPECT_EQ(w.events, (std::vector<std::string>{"TE_AIfound 14 8"}));

    Tile& hidden = w.At(2, 2);
    // On a hidden tile the state stays Forbidden and no event goes out, so the count is still 1.
    hidden.AddAIToTile(4, 1, 220, 12);
    EXPECT_EQ(hidden.tileState(), TileState::Forbidden);
    EXPECT_EQ(w.events.size(), 1u);
}

TEST(Tile, AntMarkerShowsTheMapsPictures) {
    MapWorld w;
    w.grid.PrepareGrid(false);
    Tile& t = w.At(4, 4);
    t.EnableAntSprite("Soldiers");
    EXPECT_TRUE(t.AntMarkerShown());
    EXPECT_EQ(t.AntMarkerPicture(), Tile::MarkerPicture::Soldiers);
    EXPECT_EQ(t.antsprite()->GetComponent<rt::Sprite>()->picture.name, w.map.soldierAntsOnField.name);
    // An unknown name leaves the marker shown with its last picture, whereas Undo hides it.
    t.EnableAntSprite("Something");
    EXPECT_TRUE(t.AntMarkerShown());
    EXPECT_EQ(t.AntMarkerPicture(), Tile::MarkerPicture::Soldiers);
    t.EnableAntSprite("Undo");
    EXPECT_FALSE(t.AntMarkerShown());

    // The sign hangs on the flat hex and is found there by name until the flush after its removal.
    t.SpawnFightSign();
    EXPECT_NE(t.flathex()->Find("FightSign"), nullptr);
    t.RemoveFightSign();
    w.scene.FlushDestroyed();
    EXPECT_EQ(t.flathex()->Find("FightSign"), nullptr);
}

} // namespace
} // namespace myrmica
