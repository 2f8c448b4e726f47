#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nest/Direction.h"

namespace rt {
class SceneObject;
}

namespace myrmica {

// Geometry of the 14 x 5 nest grid, whose cells are named "x y" (column 0..13, row 0..4 from
// the top).
class NestHelper {
public:
    static constexpr int kColumns = 14;
    static constexpr int kRows = 5;

    // The cells left, right, above and below (by name), in that order, as far as the grid goes.
    static std::vector<rt::SceneObject*> GetNeighbors(const rt::SceneObject& cell, const std::vector<rt::SceneObject*>& cells);
    // By the cells' local positions: a neighbour at greater y is isUp, at smaller y isDown; at
    // the same height, one at greater x is isLeft and one at smaller x isRight. The room links
    // are built on exactly this result.
    static Direction GetDirectionOfNeighbor(const rt::SceneObject& base, const rt::SceneObject& other);

    // The first two numbers of a cell name, the name split at every run of non-digits.
    static std::optional<std::pair<int, int>> ParseCellName(std::string_view name);
    static std::string CellName(int x, int y);
};

} // namespace myrmica
