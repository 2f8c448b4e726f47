#pragma once
// The colony core (with the stand-ins of tests/core) playing in a real data folder, with the
// analytics events recorded, for the tests of the saved game.
#include <filesystem>
#include <string>
#include <vector>

#include "core/CoreWorld.h"
#include "map/GridBuilder.h"
#include "map/MapTemplates.h"
#include "persistence/SaveLoad.h"
#include "runtime/DataFolder.h"
#include "runtime/analytics/MemoryAnalyticsSink.h"
#include "services/GameAnalytics.h"

namespace myrmica::testing {

// With `withMap` the scene also has the world map's grid, whose tiles a save must hold; the
// turn still reaches the map stand-in.
struct SaveWorld {
    explicit SaveWorld(const std::filesystem::path& dataDir, bool withMap = false)
        : SaveWorld(rt::DataFolder::Open(dataDir.string(), {}), withMap) {}
    explicit SaveWorld(rt::DataFolder folder, bool withMap = false) : data(std::move(folder)) {
        core.scene.SetService(&data);
        core.scene.SetService<rt::AnalyticsSink>(&analytics);
        core.scene.CreateObject("Analytics").AddComponent<GameAnalytics>();
        if (withMap) {
            MapTemplates::Configure(core.scene.CreateObject("Grid").AddComponent<GridBuilder>());
            core.scene.RunPendingStarts(); // the grid builds its field
        }
    }

    // The debug log's errors and exceptions, one text each.
    std::vector<std::string> Errors() {
        std::vector<std::string> texts;
        for (const auto& e : core.scene.log().Entries())
            if (e.level == rt::LogLevel::Error || e.level == rt::LogLevel::Exception) texts.push_back(e.text);
        return texts;
    }

    CoreWorld core;
    rt::DataFolder data;
    rt::MemoryAnalyticsSink analytics;
};

// Every field the save restores set away from its constructor value.
inline void SetEveryStoredField(CoreWorld& w) {
    w.Edit([](PlayerColony& c) {
        std::int32_t n = 101;
        for (std::int32_t* field : {&c.larva, &c.eggs, &c.workerAnts, &c.soldierAnts, &c.workerMax, &c.soldierMax, &c.foodProtein,
                                    &c.foodCarbon, &c.proteinMax, &c.carbonMax, &c.constructionMaterial, &c.constructionMaterialMax,
                                    &c.deadWorkerAnts, &c.deadSoldierAnts, &c.deadAnts, &c.lice, &c.mushroom, &c.nestHealth,
                                    &c.totaldead, &c.soldierStrength, &c.carbonLastTurn, &c.turn, &c.yearCounter, &c.getAntsCounter,
                                    &c.getCHDCounter, &c.getProtCounter, &c.getMatCounter, &c.droneStages, &c.score, &c.drones,
                                    &c.aiStartCount})
            *field = n++;
        c.nestHealth = 55;
        c.turn = 2; // within the calendar below
        c.foodCarbon = -7;
        for (bool* flag : {&c.isItWinter, &c.dronesLeaving, &c.NM_repair, &c.NM_remove, &c.NM_expand, &c.NM_hibernate, &c.scoutRoom})
            *flag = true;
        c.nestHealthFactor = 0.6;
        c.seasons = {Season::LateWinter, Season::EarlySpring, Season::Summer, Season::Summer};
    });
    for (const int turns : {1, 5, -3}) {
        w.logic.ShowAndAddEggs();
        w.logic.eggLine.back().turnsUntilFinished = turns;
    }
    w.logic.gameWon = true;
    *w.logic.EventData = EventPanelData{11, 12, 13, 14, false, 15};
}

} // namespace myrmica::testing
