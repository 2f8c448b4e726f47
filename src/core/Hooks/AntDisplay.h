#pragma once

namespace myrmica {

// What the core needs of the nest's ant figures (Ant).
class AntDisplay {
public:
    virtual ~AntDisplay() = default;
    // Brings the figures in line with the colony's numbers.
    virtual void SyncAnts() = 0;
    // One more walking figure for an ant just hatched.
    virtual void SpawnWorker() = 0;
    virtual void SpawnSoldier() = 0;
    virtual void SpawnDrone() = 0;
};

} // namespace myrmica
