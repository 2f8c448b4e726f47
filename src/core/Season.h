#pragma once
#include <cstdint>
#include <string_view>

namespace myrmica {

// The twelve seasons, stored as their integer value. Value / 3 is the quarter:
// 0 spring, 1 summer, 2 autumn, 3 winter.
enum class Season : std::int32_t {
    EarlySpring = 0,
    Spring = 1,
    LateSpring = 2,
    EarlySummer = 3,
    Summer = 4,
    LateSummer = 5,
    EarlyAutumn = 6,
    Autumn = 7,
    LateAutumn = 8,
    EarlyWinter = 9,
    Winter = 10,
    LateWinter = 11,
};

inline constexpr int kSeasonCount = 12;

// The enumeration name ("LateSpring"), as the debug log writes a calendar; empty for a value
// outside the enumeration.
std::string_view SeasonName(Season season);

// The term key of the season's shown name ("Season/MidSpring"); empty outside the enumeration.
std::string_view SeasonTermKey(Season season);

inline bool IsAutumnSeason(Season season) {
    const auto v = static_cast<std::int32_t>(season);
    return v >= 6 && v <= 8;
}

inline bool IsWinterSeason(Season season) { return static_cast<std::int32_t>(season) >= 9; }

} // namespace myrmica
