#pragma once
#include <cstdint>

namespace myrmica {

// A kind of thing on a tile; also picks icons and the load walking ants carry.
enum class ResType : std::int32_t { Chd = 0, Prot = 1, Mat = 2, Mushr = 3, Lice = 4, Enemy = 5, None = 6 };

} // namespace myrmica
