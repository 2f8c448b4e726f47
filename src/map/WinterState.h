#pragma once
#include <cstdint>

namespace myrmica {

// A tile's progress through the winter. `Winter` exists in saved games but no rule sets it.
enum class WinterState : std::int32_t { None = 0, Winter = 1, Freezing = 2, Frozen = 3 };

} // namespace myrmica
