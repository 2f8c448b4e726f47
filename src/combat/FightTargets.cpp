/*
 * Turns a strength share into the numbers left on both sides, with separate rules for insects,
 * foragers and nests; fractions of an ant are cut off.
 */
#include "combat/FightTargets.h"

#include <algorithm>

#include "combat/FightStrength.h"
#include "runtime/Mathf.h"

namespace myrmica {

namespace {
int Part(float fraction, int count) { return rt::TruncToInt(static_cast<double>(fraction * static_cast<float>(count))); }
} // namespace

FightTargets FightTargets::Compute(FightKind kind, float share, float spread, const Sides& sides) {
    FightTargets t;
    const bool won = FightStrength::IsVictory(share);
    // A lucky draw on a clear victory would otherwise bring home more soldiers than were sent.
    const int survivors = std::clamp(Part(share + spread, sides.soldiers), 0, std::max(sides.soldiers, 0));
    // The loser's share: beaten with 0.3 against 4 insects, the colony leaves 0.7 * 4 = 2.8, so 2
    // of them.
    const float lost = 1.f - share;
    switch (kind) {
    case FightKind::Insect:
        // A victory over insects brings home at least one soldier, even where truncation gives 0.
        t.targetSoldiers = won ? std::max(survivors, 1) : survivors;
        t.targetEnemy = won ? 0 : std::max(Part(lost, sides.enemyCount), 1);
        break;
    case FightKind::Forager:
        t.targetSoldiers = won ? survivors : 0;
        t.targetAISoldiers = won ? 0 : Part(lost, sides.aiSoldiers);
        t.targetAIWorkers = won ? 0 : Part(lost, sides.aiWorkers);
        break;
    case FightKind::Nest:
        t.targetSoldiers = survivors;
        t.targetAISoldiers = won ? 0 : Part(lost, sides.aiSoldiers);
        // An unbeaten nest keeps its workers; a beaten one with 10 keeps 7 below a share of 0.75,
        // otherwise 5.
        if (!won) t.targetAIWorkers = sides.aiWorkers;
        else t.targetAIWorkers = rt::TruncToInt(static_cast<double>(static_cast<float>(sides.aiWorkers) * (share < 0.75f ? 0.75f : 0.5f)));
        break;
    }
    return t;
}

} // namespace myrmica
