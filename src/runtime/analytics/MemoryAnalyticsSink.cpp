/*
 * Hands out the lines past the taken_ mark; lines_ itself keeps them all for Lines().
 */
#include "runtime/analytics/MemoryAnalyticsSink.h"

namespace rt {

std::vector<std::string> MemoryAnalyticsSink::TakeSinceLastTake() {
    std::vector<std::string> out(lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end());
    taken_ = lines_.size();
    return out;
}

} // namespace rt
