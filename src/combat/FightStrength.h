#pragma once

namespace myrmica {

// The strength rule every fight shares: a side's strength is its ants times their strength,
// and the fight is won when the colony holds more than half of the sum. Strengths are summed
// in 64 bits, so cheat-sized colonies never wrap into a negative strength.
class FightStrength {
public:
    FightStrength() = delete;

    static long long Player(int soldiers, int soldierStrength);
    static long long Insects(int enemyDifficulty, int enemyCount);
    // A rival worker fights with a quarter of a soldier's strength (the quarter truncated).
    static long long Rivals(int aiDifficulty, int soldiers, int workers);
    // InverseLerp(0, own + opponent, own): the colony's part of the total, 0 when both are 0.
    static float Share(long long own, long long opponent);
    // Exactly one half is a defeat.
    static bool IsVictory(float share) { return share > 0.5f; }
};

} // namespace myrmica
