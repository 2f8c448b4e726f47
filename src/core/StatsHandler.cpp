/*
 * Keeps five running totals as integers in the scene's settings store, one key each. The counting
 * methods all go through Add, while ClearStats and GetStats walk the same keys through kKeys. Add
 * itself never asks the store to save; Save and ClearStats do.
 */
#include "core/StatsHandler.h"

#include "runtime/Mathf.h"
#include "runtime/Scene.h"
#include "runtime/SettingsStore.h"

namespace myrmica {

namespace {

// GetStats returns its numbers in this order, so moving an entry changes which statistic a caller
// finds at an index.
constexpr std::array<std::string_view, 5> kKeys{StatsHandler::workerPref, StatsHandler::soldierPref, StatsHandler::dronePref,
                                                StatsHandler::chdPref, StatsHandler::protPref};

rt::SettingsStore* Store(rt::Scene& scene) { return scene.Service<rt::SettingsStore>(); }

// An absent key starts at the amount itself: a first call with 5 stores 5, a second with 3 stores
// 8.
void Add(rt::Scene& scene, std::string_view key, int amount) {
    rt::SettingsStore* store = Store(scene);
    if (!store) return;
    // A counter that has run for very long stops at the largest number rather than wrapping.
    store->SetInt(key, store->HasKey(key) ? rt::SaturatingAdd(store->GetInt(key), amount) : amount);
}

} // namespace

void StatsHandler::HatchWorker(rt::Scene& scene) { Add(scene, workerPref, 1); }
void StatsHandler::HatchSoldier(rt::Scene& scene) { Add(scene, soldierPref, 1); }
void StatsHandler::HatchDrone(rt::Scene& scene) { Add(scene, dronePref, 1); }
void StatsHandler::CHD(rt::Scene& scene, int amount) { Add(scene, chdPref, amount); }
void StatsHandler::Prot(rt::Scene& scene, int amount) { Add(scene, protPref, amount); }

void StatsHandler::ClearStats(rt::Scene& scene) {
    rt::SettingsStore* store = Store(scene);
    if (!store) return;
    for (std::string_view key : kKeys)
        if (store->HasKey(key)) store->SetInt(key, 0);
    store->Save();
}

std::array<int, 5> StatsHandler::GetStats(rt::Scene& scene) {
    std::array<int, 5> stats{};
    if (const rt::SettingsStore* store = Store(scene))
        for (std::size_t i = 0; i < kKeys.size(); ++i) stats[i] = store->GetInt(kKeys[i]);
    return stats;
}

void StatsHandler::Save(rt::Scene& scene) {
    if (rt::SettingsStore* store = Store(scene)) store->Save();
}

} // namespace myrmica
