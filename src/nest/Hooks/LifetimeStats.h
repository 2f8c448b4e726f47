#pragma once

namespace myrmica {

// The statistics counters of the current game (StatsHandler) that the farms feed.
class LifetimeStats {
public:
    virtual ~LifetimeStats() = default;
    virtual void CHD(int amount) = 0;
    virtual void Prot(int amount) = 0;
};

} // namespace myrmica
