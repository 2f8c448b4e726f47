#pragma once
#include <cstdint>
#include <string>

namespace myrmica {

// Kinds of nest cell. The integer values are stored in the save file. 8 to 12 only choose a
// sprite set (room body, tunnel pieces) and are never built.
enum class RoomType : std::int32_t {
    workerbarracks = 0,
    soldierbarracks = 1,
    foodstorage = 2,
    dronebarracks = 3,
    cemetery = 4,
    materialstorage = 5,
    mushroomfarm = 6,
    licefarm = 7,
    roomBase = 8,
    pathLeft = 9,
    pathRight = 10,
    pathTop = 11,
    pathBottom = 12,
    obstacle = 13,
    maintenance = 14,
    guardpost = 15,
    queen = 16,
    nursery = 17,
    scouts = 18,
};

// The kind's name as declared ("nursery"); a value outside the list is written as its number,
// so a damaged save still logs something readable.
std::string RoomTypeName(RoomType type);

} // namespace myrmica
