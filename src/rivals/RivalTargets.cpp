/*
 * Judges a tile by its current state alone: both tests only read it and refuse at the first
 * condition that rules it out.
 */
#include "rivals/RivalTargets.h"

#include "map/Tile.h"

namespace myrmica {

bool RivalTargets::HarvestTarget(const Tile& tile, bool carbohydrate) {
    const TileState state = tile.tileState();
    if (state != TileState::Forbidden && state != TileState::HasFood) return false;
    const WinterState winter = tile.WinterState();
    if (winter == WinterState::Freezing || winter == WinterState::Frozen) return false;
    if (tile.TileHasAIAnts() || tile.TileHasEnemy() || tile.Liberated()) return false;
    // The stocks are exclusive: carbon 11 with protein 0 suits a carbohydrate trip, carbon 10 is
    // too little, and a tile holding both suits neither kind of trip.
    if (carbohydrate) return tile.TileContentCarbon() >= 11 && !tile.TileHasMushroom() && tile.TileContentProt() <= 0;
    return tile.TileContentProt() >= 11 && tile.TileContentCarbon() <= 0;
}

bool RivalTargets::RaidTarget(const Tile& tile, bool mayRaidPlayer) {
    if (tile.TileHasMushroom()) return false;
    const bool playerWorkers = tile.WorkersOnTile() > 0;
    const bool insects = tile.TileHasEnemy() && tile.tileState() != TileState::Fighting;
    if (!playerWorkers && !insects) return false;
    switch (tile.tileState()) {
    case TileState::Discovering:
    case TileState::Capturing:
    case TileState::Home:
    case TileState::Outpost:
    case TileState::OutpostConstruction:
    case TileState::OutpostDeconstruction: return false;
    default: break;
    }
    if (tile.Liberated() || tile.SoldiersOnTile() > 0 || tile.TileContentMaterial() > 0 || tile.TileHasAIAnts()) return false;
    // Insects alone will do without `mayRaidPlayer`; workers on the tile need it even when insects
    // are there too.
    return mayRaidPlayer || !playerWorkers;
}

} // namespace myrmica
