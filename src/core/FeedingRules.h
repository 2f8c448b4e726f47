#pragma once
#include <vector>

namespace myrmica {

// What one feeding works on: the stores and everybody who eats.
struct FeedingInput {
    int carbon = 0;
    int protein = 0;
    int workersAtHome = 0;
    int soldiersAtHome = 0;
    // The maintenance groups away from home, five workers each.
    bool repairing = false;
    bool expanding = false;
    bool removing = false;
    int workersOut = 0;
    int soldiersOut = 0;
    int larvae = 0;
    int drones = 0;
};

// What that feeding leaves.
struct FeedingResult {
    // The queen eats first; the store after her meal.
    int carbonAfterQueen = 0;
    bool queenStarved = false;
    // Maintenance orders whose group came home to eat (0 repair, 1 remove, 2 expand), in order.
    std::vector<int> recalledGroups;
    // Workers at home before they ate, the groups that came back included.
    int workersEating = 0;
    int workersAtHome = 0;
    long long starvedWorkers = 0;
    int soldiersAtHome = 0;
    long long starvedSoldiers = 0;
    int larvae = 0;
    long long starvedLarvae = 0;
    int drones = 0;
    long long starvedDrones = 0;
    int carbon = 0;
    int protein = 0;

    bool SomeoneStarves() const {
        return queenStarved || starvedWorkers > 0 || starvedSoldiers > 0 || starvedLarvae > 0 || starvedDrones > 0;
    }
};

// The colony's meal, as one rule that both the turn and the warning before it use: the queen,
// then the workers at home and the maintenance groups from one carbohydrate budget, then the
// soldiers, the ants out on the map (who never starve), and the larvae and drones from what is
// left.
FeedingResult Feed(const FeedingInput& in);

} // namespace myrmica
