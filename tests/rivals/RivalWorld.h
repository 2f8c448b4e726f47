#pragma once
// The world map with the real rival controller and the analytics recorded, for the rivals'
// rule tests. The map's other neighbours are the stand-ins of tests/map.
#include <string>
#include <vector>

#include "map/MapWorld.h"
#include "rivals/AI.h"
#include "rivals/AIController.h"
#include "runtime/analytics/MemoryAnalyticsSink.h"
#include "services/GameAnalytics.h"

namespace myrmica::testing {

struct RivalWorld : MapWorld {
    explicit RivalWorld(std::uint64_t seed = 1) : MapWorld(seed), rivals(scene.CreateObject("AIController").AddComponent<AIController>()) {
        scene.SetService<rt::AnalyticsSink>(&analytics);
        scene.CreateObject("Analytics").AddComponent<GameAnalytics>();
        grid.rivals.Set(&rivals);
    }

    // A colony of the species with its starting values, its nest on the tile (row, column),
    // appended to the active list; the record as the list holds it.
    AI& Colony(AntRole species, int row, int column) {
        const auto taken = [this](int id) { return rivals.CheckIFIDExists(id); };
        AI made(static_cast<int>(rivals.ActiveAIs().size()), species, scene.random(), taken);
        Tile* nest = rivals.PickNest(made, column, row);
        made.aiNest = nest;
        nest->TurnIntoAINest(made.id, made.AiName, made.colorIndex);
        grid.PlaceAI(*nest, false);
        rivals.ActiveAIs().push_back(made);
        return rivals.ActiveAIs().back();
    }

    // The analytics event names sent so far.
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const std::string& line : analytics.Lines()) {
            const auto start = line.find("\"name\":\"") + 8;
            names.push_back(line.substr(start, line.find('"', start) - start));
        }
        return names;
    }

    rt::MemoryAnalyticsSink analytics;
    AIController& rivals;
};

} // namespace myrmica::testing
