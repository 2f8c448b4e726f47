/*
 * Answers small questions about one tile from its getters alone; it changes no tile and keeps no
 * state.
 */
#include "map/TileHelper.h"

#include <algorithm>

#include "map/Tile.h"

namespace myrmica {

ResType TileHelper::GetResourceType(const Tile& tile) {
    // The order of these tests is the harvest order: 4 protein and 9 material give Prot, but with
    // mushrooms on the tile the same amounts give Mat.
    if (tile.TileContentCarbon() > 0) return ResType::Chd;
    if (tile.TileContentProt() > 0 && !tile.TileHasMushroom()) return ResType::Prot;
    if (tile.TileContentMaterial() > 0) return ResType::Mat;
    return ResType::None;
}

bool TileHelper::IsTileEmpty(const Tile& tile) {
    return tile.TileContentProt() == 0 && tile.TileContentCarbon() == 0 && tile.TileContentMaterial() == 0 && !tile.TileHasLice() &&
           !tile.TileHasEnemy() && !tile.TileHasMushroom();
}

bool TileHelper::ATCOutpost(const Tile& tile) {
    const TileState s = tile.tileState();
    return s == TileState::Forbidden || s == TileState::Undiscovered || s == TileState::HasFood;
}

int TileHelper::RemainingspaceinOutpost(int valueToAdd, const Tile& tile) {
    // 64-bit: a damaged save may hold amounts whose sum does not fit an int.
    const long long stored = static_cast<long long>(tile.TileContentCarbon()) + tile.TileContentMaterial() + tile.TileContentProt();
    // Negative when the store is overfull, which the last line turns into 0. With a limit of 50,
    // 48 stored and 5 to add, free is 2 and 2 comes back.
    const long long free = static_cast<long long>(tile.OutpostMaxStorage()) - stored;
    if (free >= valueToAdd) return valueToAdd;
    return static_cast<int>(std::max<long long>(free, 0));
}

} // namespace myrmica
