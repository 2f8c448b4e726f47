/*
 * Checks the static grid arithmetic against known values: steps from home at (15, 8), where a tile
 * stands, and its name. Steps and touching differ: (15, 9) counts as 1 step at 323 apart, while
 * (13, 8) counts as 2 at only 187.
 */
#include <gtest/gtest.h>

#include "map/HexGrid.h"

namespace myrmica {
namespace {

TEST(HexGrid, DistanceFromHome) {
    struct Case {
        int row, col, distance;
    };
    const Case cases[] = {
        {15, 8, 0},                                      // home
        {14, 7, 1}, {14, 8, 1}, {16, 8, 1},  {15, 9, 1}, // (15, 9) does not touch home
        {13, 8, 2}, {17, 8, 2}, {16, 7, 2},  {15, 7, 2}, // (13, 8) does
        {12, 8, 3}, {0, 0, 15}, {0, 16, 24}, {30, 0, 23}, {30, 16, 16},
    };
    for (const Case& c : cases) EXPECT_EQ(HexGrid::DistanceFromHome(c.row, c.col), c.distance) << c.row << " " << c.col;
}

TEST(HexGrid, PlacementOfRowsAndColumns) {
    // Even rows are shifted by half a tile, 323 / 2 = 161.5, and odd rows are not.
    EXPECT_EQ(HexGrid::Placement(0, 0), (rt::Vec3{161.5f, 0.f, 0.f}));
    EXPECT_EQ(HexGrid::Placement(1, 0), (rt::Vec3{0.f, 93.5f, 0.f}));
    EXPECT_EQ(HexGrid::Placement(30, 16), (rt::Vec3{323.f * 16 + 161.5f, 93.5f * 30, 0.f}));
    // Touching tiles stand about 186.6 apart; tiles of one row 323.
    EXPECT_NEAR(rt::Distance(HexGrid::Placement(15, 8), HexGrid::Placement(14, 8)), 186.6f, 0.05f);
    // Rows 15 and 13 share the same shift, so only the height is left: 2 * 93.5 = 187.
    EXPECT_NEAR(rt::Distance(HexGrid::Placement(15, 8), HexGrid::Placement(13, 8)), 187.f, 0.01f);
    EXPECT_FLOAT_EQ(rt::Distance(HexGrid::Placement(15, 8), HexGrid::Placement(15, 9)), 323.f);
}

TEST(HexGrid, Names) {
    EXPECT_EQ(HexGrid::TileName(15, 8), "15 8");
    EXPECT_EQ(HexGrid::TileName(0, 0), "0 0");
    EXPECT_EQ(HexGrid::TileName(30, 16), "30 16");
}

} // namespace
} // namespace myrmica
