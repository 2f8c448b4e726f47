#pragma once
#include <cstdint>

namespace myrmica {

// The upgrade slots of an outpost.
enum class OutpostRoom : std::int32_t { None = 0, ScoutRoom = 1, CHDRoom = 2, ProtRoom = 3, MatRoom = 4 };

} // namespace myrmica
