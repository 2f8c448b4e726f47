#pragma once
#include <optional>
#include <string>
#include <utility>

#include "runtime/Vector.h"

namespace myrmica {

// The field's arithmetic: placement of a tile by row and column, tile names, and the game's
// own distance from the home tile (15, 8). Rows are half rows of a field of flat-topped
// hexagons, so a tile touches the tiles two rows away in its column and four in the rows
// directly above and below.
struct HexGrid {
    static constexpr int HomeRow = 15;
    static constexpr int HomeColumn = 8;
    static constexpr float ColumnSpacing = 323.f;
    static constexpr float RowSpacing = 93.5f;
    static constexpr float EvenRowShift = 161.5f;
    static constexpr int Rows = 31;
    static constexpr int Columns = 17;

    // Position of the tile relative to the grid builder.
    static rt::Vec3 Placement(int row, int column);
    // "row column", decimal, without leading zeros.
    static std::string TileName(int row, int column);
    // The game's measure of how far a tile lies from home. It is not the count of steps on
    // the field: (15, 9) is 1 away although it does not touch home, (13, 8) 2 although it does.
    static int DistanceFromHome(int row, int column);
    // The (row, column) of the tile whose centre lies nearest to a point relative to the grid
    // builder, or none when the point is farther than a hexagon's radius from every tile.
    static std::optional<std::pair<int, int>> NearestTile(float x, float y, float radius);
};

} // namespace myrmica
