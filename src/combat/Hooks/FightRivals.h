#pragma once
#include <optional>

namespace myrmica {

// A rival colony's numbers as a fight reads them when it starts.
struct RivalForces {
    int aiDifficulty = 0; // the strength of one of its ants
    int TotalSoldiers = 0;
    int TotalWorkers = 0;
};

// What fights need of the rival colonies' controller (AIController) and their records. While
// the scene has none, every tile is fought as an insect fight.
class FightRivals {
public:
    virtual ~FightRivals() = default;
    // The colony with this id, or none when it does not exist.
    virtual std::optional<RivalForces> FightForces(int id) = 0;
    // Ants of the colony killed in a fight: its totals and its ant counts drop by them, and its
    // threat rises by `threat`.
    virtual void FightLosses(int id, int soldiers, int workers, int threat) = 0;
    // A won nest fight keeps the post-victory options open for this many turns.
    virtual void SetAttackTimer(int id, int turns) = 0;
};

} // namespace myrmica
