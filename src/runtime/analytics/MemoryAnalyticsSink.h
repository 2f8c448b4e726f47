#pragma once
#include <string>
#include <vector>

#include "runtime/analytics/AnalyticsSink.h"

namespace rt {

// Keeps every event as its JSON line, for the driver's "dump analytics" and for tests.
class MemoryAnalyticsSink : public AnalyticsSink {
public:
    void Send(const AnalyticsEvent& event) override { lines_.push_back(event.ToJson()); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // Lines sent since the previous call.
    std::vector<std::string> TakeSinceLastTake();

private:
    std::vector<std::string> lines_;
    std::size_t taken_ = 0;
};

} // namespace rt
