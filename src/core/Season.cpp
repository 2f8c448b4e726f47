/*
 * Maps a season to its name and its term key through two tables indexed by the enumeration's
 * integer value, with a range check before either lookup.
 */
#include "core/Season.h"

#include <array>

namespace myrmica {

namespace {
constexpr std::array<std::string_view, kSeasonCount> kNames{"EarlySpring", "Spring", "LateSpring", "EarlySummer", "Summer", "LateSummer",
                                                            "EarlyAutumn", "Autumn", "LateAutumn", "EarlyWinter", "Winter", "LateWinter"};
// Must keep the order of the enumeration, as the value is the index. The middle season of a
// quarter reads Mid here: Spring gives "Season/MidSpring".
constexpr std::array<std::string_view, kSeasonCount> kTerms{
    "Season/EarlySpring", "Season/MidSpring", "Season/LateSpring", "Season/EarlySummer", "Season/MidSummer", "Season/LateSummer",
    "Season/EarlyAutumn", "Season/MidAutumn", "Season/LateAutumn", "Season/EarlyWinter", "Season/MidWinter", "Season/LateWinter"};

// A Season can hold any integer cast to it; -1 or 12 fails here and yields an empty view instead
// of a read outside the tables.
bool InRange(Season season) {
    const auto v = static_cast<std::int32_t>(season);
    return v >= 0 && v < kSeasonCount;
}
} // namespace

std::string_view SeasonName(Season season) { return InRange(season) ? kNames[static_cast<std::size_t>(season)] : std::string_view{}; }

std::string_view SeasonTermKey(Season season) { return InRange(season) ? kTerms[static_cast<std::size_t>(season)] : std::string_view{}; }

} // namespace myrmica
