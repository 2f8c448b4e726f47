#pragma once
#include "map/ResType.h"

namespace myrmica {

class Tile;

// Questions about a tile's content that several rules ask.
struct TileHelper {
    // What harvesters carry away first: carbohydrate, else protein (not from mushrooms), else
    // material.
    static ResType GetResourceType(const Tile& tile);
    // Nothing left: no food, no material, no lice, insects or mushrooms.
    static bool IsTileEmpty(const Tile& tile);
    // An outpost's gathering may clean up this tile: it is hidden, unexplored or has food.
    static bool ATCOutpost(const Tile& tile);
    // How much of `valueToAdd` still fits into the outpost's store (never below 0).
    static int RemainingspaceinOutpost(int valueToAdd, const Tile& tile);
};

} // namespace myrmica
