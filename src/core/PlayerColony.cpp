/*
 * Builds the calendar a default colony record holds, by casting 0 to 11 to seasons.
 */
#include "core/PlayerColony.h"

namespace myrmica {

std::vector<Season> PlayerColony::DefaultCalendar() {
    std::vector<Season> calendar;
    calendar.reserve(kSeasonCount);
    for (int v = 0; v < kSeasonCount; ++v) calendar.push_back(static_cast<Season>(v));
    return calendar;
}

} // namespace myrmica
