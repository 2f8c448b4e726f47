#pragma once
#include <cstdint>

namespace myrmica {

// Kept in the save file for older readers; the game writes it as zeros and reads the
// statistics it shows from the settings store.
struct Stats {
    std::int32_t hatchedWorkers = 0;
    std::int32_t hatchedSoldiers = 0;
    std::int32_t hatchedDrones = 0;
    std::int32_t collectedCHD = 0;
    std::int32_t collectedProt = 0;
    std::int32_t wonBattles = 0;

    template <class V>
    void VisitFields(V& v) {
        v("hatchedWorkers", hatchedWorkers);
        v("hatchedSoldiers", hatchedSoldiers);
        v("hatchedDrones", hatchedDrones);
        v("collectedCHD", collectedCHD);
        v("collectedProt", collectedProt);
        v("wonBattles", wonBattles);
    }

    bool operator==(const Stats&) const = default;
};

} // namespace myrmica
