#pragma once

namespace myrmica {

// Who the colony's soldiers fight on a tile.
enum class FightKind {
    Insect = 0,  // the tile's insects
    Forager = 1, // rival ants harvesting the tile
    Nest = 2,    // a whole rival colony on its nest tile
};

} // namespace myrmica
