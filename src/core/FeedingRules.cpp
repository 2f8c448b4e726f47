#include "core/FeedingRules.h"

#include <algorithm>
#include <limits>

#include "runtime/Mathf.h"

namespace myrmica {

namespace {

constexpr float kWorkerRation = 0.33f;
constexpr float kSoldierRation = 0.35f;
constexpr float kGroupRation = 1.75f;
constexpr int kGroupSize = 5;

// Each eater in turn takes `ration` from the carbohydrate budget; every bite that leaves the
// budget below zero costs the eater's life. Returns the deaths.
// Once the budget is below zero it stays there, so every remaining bite is fatal; and once a
// bite no longer changes a (huge) budget, none ever will. Both shortcuts give the same deaths as
// biting one by one, and the budget only matters downstream by its sign.
int EatFromBudget(float& budget, int eaters, float ration) {
    int deaths = 0;
    for (int i = 0; i < eaters; ++i) {
        if (budget < 0.f) {
            const int remaining = eaters - i;
            budget -= ration * static_cast<float>(remaining);
            return deaths + remaining;
        }
        const float after = budget - ration;
        if (after == budget) return deaths;
        budget = after;
        if (budget < 0.f) ++deaths;
    }
    return deaths;
}

// How many of `eaters` can each take `portion` from `store` before it runs below zero.
long long FedFromStore(long long store, long long eaters, long long portion) {
    if (eaters <= 0 || store < 0) return 0;
    return std::min(eaters, store / portion);
}

int ClampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

FeedingResult Feed(const FeedingInput& in) {
    FeedingResult r;
    r.carbonAfterQueen = rt::SaturatingAdd(in.carbon, -1);
    r.queenStarved = r.carbonAfterQueen < 0;

    // The workers at home, then the maintenance groups, all from one budget.
    int atHome = in.workersAtHome;
    int workers = in.workersAtHome;
    float budget = static_cast<float>(r.carbonAfterQueen);
    workers -= EatFromBudget(budget, atHome, kWorkerRation);
    struct Group {
        int selection;
        float ration;
        bool on;
    };
    const Group groups[] = {
        {0, kWorkerRation, in.repairing},
        {2, kSoldierRation, in.expanding},
        {1, kSoldierRation, in.removing},
    };
    for (const Group& g : groups) {
        if (!g.on) continue;
        if (budget < kGroupRation) {
            // Too little left to feed the group away from home: it comes back and eats here.
            r.recalledGroups.push_back(g.selection);
            workers = rt::SaturatingAdd(workers, kGroupSize);
            workers -= EatFromBudget(budget, kGroupSize, g.ration);
            atHome = rt::SaturatingAdd(atHome, kGroupSize);
        } else {
            budget -= kGroupRation;
        }
    }
    int carbon = rt::TruncToInt(budget);
    r.workersEating = atHome;
    r.workersAtHome = std::max(workers, 0);
    r.starvedWorkers = std::max(0LL, static_cast<long long>(atHome) - r.workersAtHome);

    // Soldiers eat what the workers left.
    const int soldiers = in.soldiersAtHome;
    float soldierBudget = static_cast<float>(carbon);
    const int soldierDeaths = EatFromBudget(soldierBudget, soldiers, kSoldierRation);
    r.soldiersAtHome = std::max(soldiers - soldierDeaths, 0);
    r.starvedSoldiers = std::max(0LL, static_cast<long long>(soldiers) - r.soldiersAtHome);
    carbon = rt::TruncToInt(soldierBudget);

    // Ants out on the map eat too, but never starve.
    long long carbonLeft = static_cast<long long>(carbon) - std::max(in.workersOut, 0) / 3 - std::max(in.soldiersOut, 0) / 2;
    long long protein = in.protein;

    // Larvae and drones share what is left.
    const int larvae = in.larvae;
    const long long fedLarvae = FedFromStore(protein, larvae, 2);
    r.starvedLarvae = std::max<long long>(larvae, 0) - fedLarvae;
    if (larvae > 0) protein -= 2LL * larvae;
    r.larvae = std::max(ClampToInt(larvae - r.starvedLarvae), 0);

    const int drones = in.drones;
    const long long fedDrones = FedFromStore(std::min(protein, carbonLeft), drones, 1);
    r.starvedDrones = std::max<long long>(drones, 0) - fedDrones;
    if (drones > 0) {
        protein -= drones;
        carbonLeft -= drones;
    }
    r.drones = std::max(ClampToInt(drones - r.starvedDrones), 0);

    r.protein = ClampToInt(std::max<long long>(protein, 0));
    r.carbon = ClampToInt(std::max<long long>(carbonLeft, 0));
    return r;
}

} // namespace myrmica
