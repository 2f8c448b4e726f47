#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/Vector.h"

namespace myrmica {

class GridBuilder;
class Tile;

// The map as the rivals read it during their turn: the tiles in list order with their
// positions, gathered once a turn, and the tiles a trip or a raid may go to, so that no trip
// searches the scene or the whole map.
class RivalMapView {
public:
    // The grid's tiles now; false when there is no map.
    bool Gather(const GridBuilder& grid);
    std::size_t Count() const { return tiles_.size(); }
    Tile& At(std::size_t index) const { return *tiles_[index]; }
    rt::Vec3 Position(std::size_t index) const { return positions_[index]; }
    // The tile of row and column, as GridBuilder numbers them, or nullptr.
    Tile* AtRowColumn(int row, int column) const;
    // Its index, or -1.
    int IndexOf(int row, int column) const;

    // Indexes, in list order, of the tiles that may be a carbohydrate trip's, a protein trip's
    // or a raid's target when the colonies start their trips. The trips only ever take tiles
    // out of these sets, so each trip checks its own choice again and drops what is taken.
    std::vector<std::uint32_t> chdTargets;
    std::vector<std::uint32_t> protTargets;
    std::vector<std::uint32_t> raidTargets;
    void FindTargets();

private:
    std::vector<Tile*> tiles_;
    std::vector<rt::Vec3> positions_;
    int rows_ = 0;
    int columns_ = 0;
};

} // namespace myrmica
