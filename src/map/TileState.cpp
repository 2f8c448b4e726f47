/*
 * Turns a tile state into its name through a table, falling back to the bare number.
 */
#include "map/TileState.h"

#include <array>
#include <string_view>

namespace myrmica {

// The state's number is used directly as the index, so the table must keep the order of the
// enumeration: Home is 19 and names[19] is "Home". A new state needs its name at the same position
// and a larger array size.
std::string TileStateName(TileState state) {
    // clang-format off
    static constexpr std::array<std::string_view, 24> names{
        "Forbidden",      "Undiscovered",        "HasEnemy",              "HasFood",
        "Harvesting",     "Fighting",            "Discovering",           "Depleted",
        "HasLost",        "Returning",           "Scouting",              "AINestDestroyed",
        "AINest",         "AINestrevealed",      "AINestexplored",        "AINestFight",
        "AINestReturning", "ScaringAway",        "Capturing",             "Home",
        "Outpost",        "OutpostConstruction", "OutpostDeconstruction", "OutpostUpgrading"};
    // clang-format on
    const auto index = static_cast<int>(state);
    // Numbers outside the enumeration only come from a damaged save; keep them readable.
    if (index < 0 || index >= static_cast<int>(names.size())) return std::to_string(index);
    return std::string(names[static_cast<std::size_t>(index)]);
}

} // namespace myrmica
