/*
 * Turns five figures from StatsHandler into label texts; they are taken by position, so the
 * indices must match the order GetStats uses.
 */
#include "core/ShowStats.h"

#include "core/StatsHandler.h"

namespace myrmica {

void ShowStats::ShowCurrentStats() {
    const auto stats = StatsHandler::GetStats(scene());
    workers = std::to_string(stats[0]);
    soldiers = std::to_string(stats[1]);
    drones = std::to_string(stats[2]);
    chd = std::to_string(stats[3]);
    prot = std::to_string(stats[4]);
}

} // namespace myrmica
