#pragma once
#include <string_view>

namespace myrmica {

// The analytics report of an ordered room (GameAnalytics.RoomBuilt), with the kind's name.
class RoomAnalytics {
public:
    virtual ~RoomAnalytics() = default;
    virtual void RoomBuilt(std::string_view name) = 0;
};

} // namespace myrmica
