/*
 * Converts between rows and columns, positions and names, and measures distance from home, using
 * nothing but its arguments and the field's constants.
 */
#include "map/HexGrid.h"

#include <cmath>
#include <cstdlib>

namespace myrmica {

rt::Vec3 HexGrid::Placement(int row, int column) {
    const float shift = row % 2 == 0 ? EvenRowShift : 0.f;
    return {ColumnSpacing * static_cast<float>(column) + shift, RowSpacing * static_cast<float>(row), 0.f};
}

std::string HexGrid::TileName(int row, int column) { return std::to_string(row) + " " + std::to_string(column); }

// Turns row and column into three hexagon coordinates whose differences from home sum to zero;
// half the sum of their sizes is the distance. For (13, 8): h = 7, k = 1, a = 1, so (1 + 1 + 2) /
// 2 = 2.
int HexGrid::DistanceFromHome(int row, int column) {
    // 64-bit so that absurd names from a damaged save cannot overflow.
    const long long r = row;
    const long long h = (r + r % 2) / 2;
    const long long k = column - h;
    const long long halfDown = k >= 0 ? k / 2 : -((-k + 1) / 2); // floor(k / 2)
    const long long a = k + halfDown;
    const long long distance = (std::llabs(a) + std::llabs(HomeRow - a - r) + std::llabs(r - HomeRow)) / 2;
    return distance > 0x7fffffff ? 0x7fffffff : static_cast<int>(distance);
}

// Guesses the row, then checks the rows and columns around the guess. A point exactly `radius`
// away still counts, and places off the field are skipped, so a point beside the map can still
// find an edge tile.
std::optional<std::pair<int, int>> HexGrid::NearestTile(float x, float y, float radius) {
    std::optional<std::pair<int, int>> best;
    float bestDistance = radius * radius;
    const int rowGuess = static_cast<int>(std::lround(y / RowSpacing));
    for (int r = rowGuess - 2; r <= rowGuess + 2; ++r) {
        if (r < 0 || r >= Rows) continue;
        const float shift = r % 2 == 0 ? EvenRowShift : 0.f;
        const int columnGuess = static_cast<int>(std::lround((x - shift) / ColumnSpacing));
        for (int c = columnGuess - 1; c <= columnGuess + 1; ++c) {
            if (c < 0 || c >= Columns) continue;
            const rt::Vec3 centre = Placement(r, c);
            const float dx = x - centre.x, dy = y - centre.y;
            if (const float d = dx * dx + dy * dy; d <= bestDistance) {
                bestDistance = d;
                best = std::pair{r, c};
            }
        }
    }
    return best;
}

} // namespace myrmica
