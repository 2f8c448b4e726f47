/*
 * Gives a room kind its name for text, from a table indexed by the enum's integer value.
 */
#include "nest/RoomType.h"

#include <array>
#include <string_view>

namespace myrmica {

std::string RoomTypeName(RoomType type) {
    // The order must follow RoomType's values 0 to 18; a kind added there needs its name at the
    // same index here.
    static constexpr std::array<std::string_view, 19> names = {
        "workerbarracks", "soldierbarracks", "foodstorage", "dronebarracks", "cemetery", "materialstorage", "mushroomfarm",
        "licefarm",       "roomBase",        "pathLeft",    "pathRight",     "pathTop",  "pathBottom",      "obstacle",
        "maintenance",    "guardpost",       "queen",       "nursery",       "scouts",
    };
    const auto value = static_cast<std::int32_t>(type);
    if (value < 0 || value >= static_cast<std::int32_t>(names.size())) return std::to_string(value);
    return std::string(names[static_cast<std::size_t>(value)]);
}

} // namespace myrmica
