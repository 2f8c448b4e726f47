#pragma once
#include <array>
#include <string_view>

namespace rt {
class Scene;
}

namespace myrmica {

// The statistics of the current game, kept in the scene's settings store so that they survive
// a restart of the application even when no game is saved. Without a store (a bare test scene)
// nothing is counted and every statistic reads 0.
class StatsHandler {
public:
    StatsHandler() = delete;

    static constexpr std::string_view workerPref = "stat_Workers";
    static constexpr std::string_view soldierPref = "stat_Soldiers";
    static constexpr std::string_view dronePref = "stat_Drones";
    static constexpr std::string_view chdPref = "stat_CHD";
    static constexpr std::string_view protPref = "stat_Prot";

    // One more ant of the kind hatched.
    static void HatchWorker(rt::Scene& scene);
    static void HatchSoldier(rt::Scene& scene);
    static void HatchDrone(rt::Scene& scene);
    // Food gained (harvests, fights, farms, tribute).
    static void CHD(rt::Scene& scene, int amount);
    static void Prot(rt::Scene& scene, int amount);

    // A new game: every statistic that was ever written goes back to 0 (absent ones stay
    // absent), then the store is flushed.
    static void ClearStats(rt::Scene& scene);
    // Workers, soldiers, drones, carbohydrates, protein; 0 for a statistic never written.
    static std::array<int, 5> GetStats(rt::Scene& scene);
    // Flushes the store.
    static void Save(rt::Scene& scene);
};

} // namespace myrmica
