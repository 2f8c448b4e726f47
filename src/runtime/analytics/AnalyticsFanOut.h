#pragma once
#include <vector>

#include "runtime/analytics/AnalyticsSink.h"

namespace rt {

// Hands every event to several sinks (the local file and the driver's record).
class AnalyticsFanOut : public AnalyticsSink {
public:
    void Add(AnalyticsSink& sink) { sinks_.push_back(&sink); }
    void Send(const AnalyticsEvent& event) override {
        for (AnalyticsSink* sink : sinks_) sink->Send(event);
    }

private:
    std::vector<AnalyticsSink*> sinks_;
};

} // namespace rt
