#pragma once

namespace myrmica {

// The statistics counters (StatsHandler) fed by what harvesters bring home. While the scene
// has none, nothing is counted.
class HarvestStats {
public:
    virtual ~HarvestStats() = default;
    virtual void CHD(int amount) = 0;
    virtual void Prot(int amount) = 0;
};

} // namespace myrmica
