#pragma once
#include "combat/FightKind.h"

namespace myrmica {

// What is left of both sides at the end of a full fight. The colony keeps about its share of
// the soldiers sent (give or take `spread`, up to a tenth); the loser keeps the rest of its
// share, the winner's opponent nothing, and a beaten nest loses a quarter or half its workers.
struct FightTargets {
    int targetSoldiers = 0;
    int targetAISoldiers = 0;
    int targetAIWorkers = 0;
    int targetEnemy = 0;

    struct Sides {
        int soldiers = 0;   // the colony's soldiers on the tile
        int enemyCount = 0; // insects
        int aiSoldiers = 0;
        int aiWorkers = 0;
    };
    // Survivors are never negative and never more than were sent.
    static FightTargets Compute(FightKind kind, float share, float spread, const Sides& sides);
};

} // namespace myrmica
