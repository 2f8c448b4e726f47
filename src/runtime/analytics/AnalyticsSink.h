#pragma once
#include "runtime/analytics/AnalyticsEvent.h"

namespace rt {

// Where analytics events go. Sending never fails as far as the caller can tell: a sink that
// cannot deliver drops the event (and may say so in the debug log).
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

} // namespace rt
