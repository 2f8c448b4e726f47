/*
 * Checks the hexagon map of 31 rows and 17 columns: its layout, neighbour queries, distances from
 * home, new and loaded landscapes, and snow. Tests that need a map build their own MapWorld, so no
 * state passes between them. Those about landscapes call PrepareGrid first, with false for a new
 * map or with true to restore one from records already put on the tiles. Most neighbour answers
 * are compared as sets of tile names, free of order, while the overlap test compares the tiles in
 * sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "map/ClickHandler.h"
#include "map/ExtensionMethods.h"
#include "map/MapWorld.h"
#include "map/SnowCover.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/TriggerArea.h"

namespace myrmica {
namespace {

using testing::MapWorld;

// Order and duplicates are lost here, so a check on either has to look at the vector itself.
std::set<std::string> Names(const std::vector<Tile*>& tiles) {
    std::set<std::string> names;
    for (const Tile* t : tiles) names.insert(t->name());
    return names;
}

// The touching tiles by the field's own rule: two rows away in the same column, and the rows
// directly above and below at half a column's offset.
std::set<std::string> TouchingByRule(int r, int c) {
    std::vector<std::pair<int, int>> candidates = {{r - 2, c}, {r + 2, c}};
    // Odd rows touch columns c - 1 and c of the rows beside them, even rows c and c + 1. For (15,
    // 8) left is 7, which gives 14 7, 14 8, 16 7 and 16 8 beside 13 8 and 17 8.
    const int left = r % 2 == 0 ? c : c - 1;
    for (int rr : {r - 1, r + 1})
        for (int cc : {left, left + 1}) candidates.emplace_back(rr, cc);
    std::set<std::string> names;
    // Candidates off the field are dropped, so an edge tile has fewer than six: (0, 16) keeps only
    // 2 16 and 1 16.
    for (auto [rr, cc] : candidates)
        if (rr >= 0 && rr < 31 && cc >= 0 && cc < 17) names.insert(HexGrid::TileName(rr, cc));
    return names;
}

TEST(GridBuilder, BuildsTheFieldRowByRow) {
    MapWorld w;
    // The loop below indexes the list without a check, so a wrong size has to end the test here.
    ASSERT_EQ(w.grid.cellList.size(), 31u * 17u);
    for (int r = 0; r < 31; ++r)
        for (int c = 0; c < 17; ++c) {
            // Cells are stored row by row: (15, 8) is at 17 * 15 + 8 = 263.
            const Tile* tile = w.grid.cellList[static_cast<std::size_t>(17 * r + c)].get();
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->name(), HexGrid::TileName(r, c));
            EXPECT_EQ(tile->gameObject().transform.localPosition, HexGrid::Placement(r, c));
            EXPECT_EQ(tile->gameObject().parent(), &w.grid.gameObject());
        }
    // Home is the middle tile, with 15 rows and 8 columns on either side.
    EXPECT_EQ(w.grid.startTile.get(), &w.At(15, 8));
    EXPECT_FLOAT_EQ(w.grid.plantMaterial->alphaCutoff, 0.7f);
}

TEST(GridBuilder, TheSixTouchingTilesAreEveryTilesNeighbours) {
    MapWorld w;
    // Spot checks on the edges, then every tile against the rule.
    EXPECT_EQ(Names(w.grid.GetNeighbours(w.At(15, 8))), (std::set<std::string>{"13 8", "17 8", "14 7", "14 8", "16 7", "16 8"}));
    EXPECT_EQ(Names(w.grid.GetNeighbours(w.At(0, 0))), (std::set<std::string>{"2 0", "1 0", "1 1"}));
    EXPECT_EQ(Names(w.grid.GetNeighbours(w.At(0, 16))), (std::set<std::string>{"2 16", "1 16"}));
    EXPECT_EQ(Names(w.grid.GetNeighbours(w.At(1, 0))), (std::set<std::string>{"3 0", "0 0", "2 0"}));
    for (int r = 0; r < 31; ++r)
        for (int c = 0; c < 17; ++c) EXPECT_EQ(Names(w.grid.GetNeighbours(w.At(r, c))), TouchingByRule(r, c)) << r << " " << c;
}

// The map answers its neighbour questions from the grid's layout; the answers are the tiles
// the scene's overlap query reports, in its order, also on a scaled and turned map and with
// some tiles' areas switched off.
TEST(GridBuilder, NeighbourQueriesReportWhatTheOverlapQueryReports) {
    // Gives the reference answer by a real overlap query. The areas hang below their tiles, so
    // each hit is traced up to the Tile that owns it.
    const auto byPhysics = [](MapWorld& w, const Tile& centre, float radius) {
        std::vector<Tile*> tiles;
        for (rt::TriggerArea* area : rt::Physics::OverlapSphere(w.scene, centre.gameObject().WorldPosition(), radius,
                                                                rt::LayerMask::Of(GridBuilder::TileAreaLayer)))
            tiles.push_back(area->gameObject().GetComponentInParent<Tile>());
        return tiles;
    };
    struct Case {
        const char* name;
        rt::Vec3 scale;
        float turn;
    };
    for (const Case c : {Case{"as built", {1.f, 1.f, 1.f}, 0.f}, Case{"scaled and turned", {0.6f, 0.45f, 1.f}, 30.f}}) {
        MapWorld w;
        // The map shrinks and turns while the query radius below stays the same, so the grid's
        // answer has to hold in world space and not just by row and column.
        w.grid.gameObject().transform.localScale = c.scale;
        w.grid.gameObject().transform.localEulerAngles = {0.f, 0.f, c.turn};
        // One area is switched off by its component and the other by its object; the grid has to
        // agree with the overlap query on both.
        w.At(7, 8).gameObject().Find("ClickArea")->GetComponent<rt::TriggerArea>()->SetEnabled(false);
        w.At(9, 9).gameObject().Find("ClickArea")->SetActive(false);
        for (int r = 0; r < 31; ++r)
            for (int col = 0; col < 17; ++col) {
                Tile& centre = w.At(r, col);
                std::vector<Tile*> touching = byPhysics(w, centre, 100.f);
                // The query also finds the tile it is centred on. GetNeighbours leaves that tile
                // out, while DiscoverNeighbours keeps it.
                std::erase(touching, &centre);
                ASSERT_EQ(w.grid.GetNeighbours(centre), touching) << c.name << " " << r << " " << col;
                for (int range : {2, 3}) {
                    std::vector<Tile*> around = byPhysics(w, centre, 100.f * static_cast<float>(range));
                    // A copy of the generator, taken before DiscoverNeighbours draws from the
                    // scene's own, so both shuffles use the same numbers and the order can be
                    // compared.
                    rt::Random same = w.scene.random();
                    ExtensionMethods::Shuffle(around, same);
                    ASSERT_EQ(w.grid.DiscoverNeighbours(centre, range, 99), around) << c.name << " " << r << " " << col;
                }
            }
    }
}

TEST(GridBuilder, EnableNeighborsRevealsOneOrTwoRings) {
    struct Case {
        int range;
        std::size_t revealed; // the tile itself included
    };
    // The tile and its six neighbours make 7, and the twelve tiles of the second ring make 19. The
    // centre lies far enough from the edges for both rings to be whole.
    for (const Case c : {Case{1, 7}, Case{2, 19}}) {
        MapWorld w;
        Tile& centre = w.At(8, 8);
        w.grid.EnableNeighbors(centre, c.range);
        std::size_t revealed = 0;
        for (const auto& cell : w.grid.cellList) {
            Tile& t = *cell;
            // State, shade and tap handler have to change together: a revealed tile has no shade
            // and takes taps, and the others are shaded and take none.
            const bool open = t.tileState() == TileState::Undiscovered;
            EXPECT_EQ(open, !t.shade()->activeSelf()) << t.name();
            EXPECT_EQ(open, t.clickHandler()->enabled()) << t.name();
            revealed += open ? 1 : 0;
        }
        EXPECT_EQ(revealed, c.revealed) << "range " << c.range;
        EXPECT_EQ(centre.tileState(), TileState::Undiscovered);
    }
}

TEST(GridBuilder, DiscoverNeighboursSkipsRivalAntsAndOutposts) {
    MapWorld w;
    Tile& centre = w.At(8, 8);
    centre.SetTileState(TileState::OutpostDeconstruction); // the tile itself counts when it qualifies
    w.At(6, 8).SetAIWorkersOnTile(4);
    w.At(10, 8).SetAISoldiersOnTile(2);
    w.At(7, 8).SetTileState(TileState::Outpost);
    w.At(7, 9).SetTileState(TileState::OutpostUpgrading);
    w.At(9, 9).SetTileState(TileState::Depleted);
    // The amount 99 asks for all tiles that qualify, whether undiscovered or not. Of the seven in
    // reach, two drop out for rival ants and two for their outpost states.
    EXPECT_EQ(Names(w.grid.DiscoverNeighbours(centre, 1, 99)), (std::set<std::string>{"8 8", "9 8", "9 9"}));

    // With another amount only undiscovered tiles count, at most that many of them.
    w.At(9, 8).SetTileState(TileState::Undiscovered);
    w.At(10, 8).SetTileState(TileState::Undiscovered); // rival soldiers do not matter here
    EXPECT_EQ(Names(w.grid.DiscoverNeighbours(centre, 1, 5)), (std::set<std::string>{"9 8", "10 8"}));
    // Two tiles qualify but one is asked for; the shuffle decides which, so only the count is
    // checked.
    EXPECT_EQ(w.grid.DiscoverNeighbours(centre, 1, 1).size(), 1u);
}

TEST(GridBuilder, ShuffleSwapsFromTheEndWithADrawnPartner) {
    std::vector<int> list = {0, 1, 2, 3, 4, 5};
    rt::Random random(7);
    rt::Random replay(7);
    std::vector<int> expected = list;
    // Repeats the shuffle by hand from the same seed: k runs from 5 down to 1, so six items take
    // five draws.
    for (int k = 5; k >= 1; --k) std::swap(expected[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(replay.Between(0, k))]);
    ExtensionMethods::Shuffle(list, random);
    EXPECT_EQ(list, expected);
    std::vector<int> one = {9};
    ExtensionMethods::Shuffle(one, random); // nothing to swap, nothing drawn
    EXPECT_EQ(one, std::vector<int>{9});
    // Equal next numbers show that the two shuffles together drew just as often as the replay.
    EXPECT_EQ(random.NextUInt(), replay.NextUInt());
}

TEST(GridBuilder, FreezingRangeByDistanceAndSeason) {
    MapWorld w;
    struct Case {
        const char* name;
        Season season;
        // True when the tile is farther from home than the season's limit, with the limit itself
        // left out: in winter distance 4 is spared and 5 is not. Late winter already reaches
        // distance 3, so the frost closes in on home. Warm seasons are not ruled out, as the
        // summer row shows.
        bool inRange;
    };
    // clang-format off
    const Case cases[] = {
        {"13 8", Season::LateWinter, false}, // distance 2
        {"12 8", Season::LateWinter, true},  // distance 3
        {"12 8", Season::Winter, false},      // distance 3: the limit is 4
        {"11 8", Season::Winter, false},      // distance 4
        {"10 8", Season::Winter, true},       // distance 5
        {"10 8", Season::EarlyWinter, false}, // the limit is 9
        {"0 0", Season::EarlyWinter, true},  // distance 15
        {"0 0", Season::Summer, true},
        {"15 8", Season::LateWinter, false},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(w.grid.IsInFreezingRange(c.name, c.season), c.inRange) << c.name << " " << SeasonName(c.season);
    // The game's distance decides, not touching: (15, 9) is beside home, (13, 8) is not.
    EXPECT_FALSE(w.grid.IsNotNeighborOfHome("15 9"));
    EXPECT_TRUE(w.grid.IsNotNeighborOfHome("13 8"));
    // Home itself gets the same answer as the tiles beside it.
    EXPECT_FALSE(w.grid.IsNotNeighborOfHome("15 8"));
}

TEST(GridBuilder, NamesThatAreNotTwoNumbersReadAsZero) {
    MapWorld w;
    struct Case {
        const char* name;
        int row, column;
        // The message depends on the number of parts, not on their content: "x 8" has two and
        // reads x as 0 silently, while "15" and "1 2 3" are logged. The double space in "15  8"
        // counts as a wrong number of parts too, and the column reads as 0.
        bool logged;
    };
    const Case cases[] = {
        {"15 8", 15, 8, false}, {"x 8", 0, 8, false}, {"15", 15, 0, true}, {"1 2 3", 1, 2, true}, {"", 0, 0, true}, {"15  8", 15, 0, true},
    };
    for (const Case& c : cases) {
        // Without this a message from an earlier row could count for this one.
        w.scene.log().Clear();
        EXPECT_EQ(w.grid.TurnNameToCoordinate(c.name), std::make_pair(c.row, c.column)) << '"' << c.name << '"';
        EXPECT_EQ(w.Logged(std::string("Could not convert name to coordinate, input: ") + c.name), c.logged) << c.name;
    }
    // A broken name still yields a distance: "15" counts as (15, 0).
    EXPECT_EQ(w.grid.GetDistanceFromHome("15"), HexGrid::DistanceFromHome(15, 0));
}

TEST(GridBuilder, NewMapBiomesNeverRepeatTheTileBefore) {
    // Several seeds, because a single random map could be free of repeats by luck.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        MapWorld w(seed);
        w.grid.PrepareGrid(false);
        // Starting at 0 means that the first tile may not have biome 0 either.
        int previous = 0;
        for (const auto& cell : w.grid.cellList) {
            const Tile& t = *cell;
            EXPECT_NE(t.biomeNumber, previous) << t.name();
            EXPECT_EQ(t.Content().biomeNr, t.biomeNumber);
            // Home shows the nest whatever its number is, but the number still counts for the tile
            // after it.
            if (&t != &w.Home()) {
                EXPECT_EQ(t.Biome()->name(), MapTemplates::BiomeName(t.biomeNumber));
            }
            previous = t.biomeNumber;
        }
    }
}

TEST(GridBuilder, NewMapStartsHiddenExceptAroundHome) {
    MapWorld w;
    w.grid.PrepareGrid(false);
    Tile& home = w.Home();
    EXPECT_EQ(home.tileState(), TileState::Home);
    EXPECT_EQ(home.Biome()->name(), "Nest");
    EXPECT_EQ(home.Content().tileContentName, "Empty");
    EXPECT_TRUE(home.Biome()->activeSelf());
    const std::set<std::string> around = TouchingByRule(15, 8);
    for (const auto& cell : w.grid.cellList) {
        const Tile& t = *cell;
        if (&t == &home) continue;
        // The ring around home is undiscovered, visible and open to taps; the tiles beyond it are
        // forbidden, hidden and closed.
        const bool near = around.count(t.name()) > 0;
        EXPECT_EQ(t.tileState(), near ? TileState::Undiscovered : TileState::Forbidden) << t.name();
        EXPECT_EQ(t.Biome()->activeSelf(), near) << t.name();
        EXPECT_EQ(t.clickHandler()->enabled(), near) << t.name();
    }
    EXPECT_EQ(MapTemplates::BiomeName(GridBuilder::WaterBiome), "Water");
}

TEST(GridBuilder, LoadingRestoresLandscapesFromTheStates) {
    MapWorld w;
    struct Case {
        int row, column;
        TileState state;
        int biome;
        const char* landscape;
    };
    // A state with a landscape of its own wins over the biome: the outpost with biome 4 shows
    // "Outpost". Other states show their biome, even an outpost still being built, and the number
    // is kept in both cases.
    const Case cases[] = {
        {3, 3, TileState::AINest, 0, "AINest"},
        {3, 5, TileState::AINestexplored, 0, "AINest"},
        {5, 5, TileState::AINestDestroyed, 0, "AINestDestroyed"},
        {7, 7, TileState::Outpost, 4, "Outpost"},
        {9, 9, TileState::HasFood, 11, "Water"},
        {11, 3, TileState::OutpostConstruction, 2, "forest3"},
    };
    for (const Case& c : cases) {
        TileContent record;
        record.tileState = c.state;
        record.biomeNr = c.biome;
        w.At(c.row, c.column).SetContent(record);
    }
    // The records have to be on the tiles before this call, which builds the landscapes from them.
    w.grid.PrepareGrid(true);
    for (const Case& c : cases) {
        const Tile& t = w.At(c.row, c.column);
        EXPECT_EQ(t.Biome()->name(), c.landscape) << t.name();
        EXPECT_EQ(t.biomeNumber, c.biome) << t.name();
    }
    // A rival nest comes without the rotating sprite that the home nest carries.
    EXPECT_EQ(w.At(3, 3).Biome()->Find("Rotating Sprite"), nullptr);
    EXPECT_TRUE(w.Home().Biome()->Find("Rotating Sprite") != nullptr);
    // A hidden rival nest stays hidden; an explored one shows.
    EXPECT_FALSE(w.At(3, 3).Biome()->activeSelf());
    EXPECT_TRUE(w.At(3, 5).Biome()->activeSelf());
    // Every tile the colony had revealed can be tapped again; a hidden one cannot.
    for (const Case& c : cases) {
        const Tile& t = w.At(c.row, c.column);
        EXPECT_EQ(t.clickHandler()->enabled(), c.state != TileState::AINest) << t.name();
    }
}

TEST(GridBuilder, DamagedBiomeNumberLeavesTheTileBare) {
    MapWorld w;
    TileContent record;
    record.biomeNr = 40;
    w.At(2, 2).SetContent(record);
    w.grid.PrepareGrid(true);
    // Biome() is null after such a load, so callers have to allow for that. The record keeps its
    // 40, and the rest of the map is still usable.
    EXPECT_EQ(w.At(2, 2).Biome(), nullptr);
    EXPECT_EQ(w.At(2, 2).Content().biomeNr, 40);
    bool logged = false;
    // Only the start of the message is compared, as rfind from position 0 matches nothing but a
    // prefix.
    for (const auto& e : w.scene.log().Entries()) logged |= e.text.rfind("Populate Grid Exception: ", 0) == 0;
    EXPECT_TRUE(logged);
}

TEST(GridBuilder, SnowLooksFollowTheSeasonAndSpareFreezingTiles) {
    MapWorld w;
    w.grid.PrepareGrid(false);
    Tile& freezing = w.At(2, 2);
    freezing.FreezeTile(); // heavy snow
    Tile& plain = w.At(4, 4);
    // Reads the level anew at each call, since the steps below keep changing it.
    const auto plate = [](Tile& t) { return t.flathex()->GetComponent<SnowCover>()->level; };
    EXPECT_EQ(plate(freezing), SnowLevel::Heavy);
    EXPECT_FLOAT_EQ(w.grid.plantMaterial->alphaCutoff, 1.f);

    w.grid.ToggleSnow(true);
    EXPECT_EQ(plate(plain), SnowLevel::Light);
    // The freezing tile keeps its heavy snow through both toggles; only the other tiles follow
    // them.
    EXPECT_EQ(plate(freezing), SnowLevel::Heavy);
    EXPECT_FLOAT_EQ(w.grid.plantMaterial->alphaCutoff, 0.8f);
    // Not every landscape need have a "ground" object, and the one here is drawn at random, so the
    // check applies only if it is found.
    if (rt::SceneObject* ground = plain.Biome()->Find("ground")) {
        EXPECT_EQ(ground->GetComponent<SnowCover>()->level, SnowLevel::Light);
    }

    w.grid.ToggleSnow(false);
    EXPECT_EQ(plate(plain), SnowLevel::None);
    EXPECT_EQ(plate(freezing), SnowLevel::Heavy);
    EXPECT_FLOAT_EQ(w.grid.plantMaterial->alphaCutoff, 0.7f);

    // A new outpost takes the season's look: heavy snow in late winter.
    w.SetSeason(Season::LateWinter);
    // The season has to be set before this call. The tile was bare a moment ago, so its heavy snow
    // can only come from becoming an outpost.
    w.grid.TurnIntoOutpost(plain);
    EXPECT_EQ(plain.Biome()->name(), "Outpost");
    EXPECT_EQ(plate(plain), SnowLevel::Heavy);
}

} // namespace
} // namespace myrmica
