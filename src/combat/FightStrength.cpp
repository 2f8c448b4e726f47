/*
 * Turns ant and insect counts into 64-bit strengths, and two such strengths into the own side's
 * part of their sum.
 */
#include "combat/FightStrength.h"

#include "runtime/Mathf.h"

namespace myrmica {

long long FightStrength::Player(int soldiers, int soldierStrength) { return static_cast<long long>(soldiers) * soldierStrength; }

long long FightStrength::Insects(int enemyDifficulty, int enemyCount) { return static_cast<long long>(enemyDifficulty) * enemyCount; }

long long FightStrength::Rivals(int aiDifficulty, int soldiers, int workers) {
    // The division applies to the whole worker product: difficulty 3 with 5 soldiers and 3 workers
    // gives 15 + 9 / 4 = 17.
    return static_cast<long long>(aiDifficulty) * soldiers + static_cast<long long>(aiDifficulty) * workers / 4;
}

float FightStrength::Share(long long own, long long opponent) {
    return rt::InverseLerp(0.f, static_cast<float>(own + opponent), static_cast<float>(own));
}

} // namespace myrmica
