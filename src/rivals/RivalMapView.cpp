/*
 * Takes one reading of the grid and answers the rivals' questions from it. Gather fills tiles and
 * positions in step, so one index serves both, and it must run before FindTargets or any lookup.
 * FindTargets rebuilds its three index lists, and a tile may appear in more than one.
 */
#include "rivals/RivalMapView.h"

#include "map/GridBuilder.h"
#include "map/Tile.h"
#include "rivals/RivalTargets.h"
#include "runtime/SceneObject.h"

namespace myrmica {

bool RivalMapView::Gather(const GridBuilder& grid) {
    tiles_.clear();
    positions_.clear();
    rows_ = grid.rows;
    columns_ = grid.cols;
    for (const auto& cell : grid.cellList) {
        Tile* tile = cell.get();
        if (!tile) {
            // A map with a hole cannot be indexed by row and column; the rivals sit this turn out.
            tiles_.clear();
            positions_.clear();
            return false;
        }
        tiles_.push_back(tile);
        positions_.push_back(tile->gameObject().transform.localPosition);
    }
    // When rows times columns differs from the cell count, both become 0 and IndexOf answers -1
    // for everything, while access by list index still works.
    if (static_cast<long long>(rows_) * columns_ != static_cast<long long>(tiles_.size())) rows_ = columns_ = 0;
    return !tiles_.empty();
}

int RivalMapView::IndexOf(int row, int column) const {
    if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return -1;
    // Row by row: with 20 columns, row 2 column 3 is 43.
    return row * columns_ + column;
}

Tile* RivalMapView::AtRowColumn(int row, int column) const {
    const int index = IndexOf(row, column);
    return index < 0 ? nullptr : tiles_[static_cast<std::size_t>(index)];
}

void RivalMapView::FindTargets() {
    chdTargets.clear();
    protTargets.clear();
    raidTargets.clear();
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const Tile& tile = *tiles_[i];
        const auto index = static_cast<std::uint32_t>(i);
        if (RivalTargets::HarvestTarget(tile, true)) chdTargets.push_back(index);
        if (RivalTargets::HarvestTarget(tile, false)) protTargets.push_back(index);
        if (RivalTargets::RaidTarget(tile, true)) raidTargets.push_back(index);
    }
}

} // namespace myrmica
