#pragma once
// A game scene with the colony, the event bus and the whole world map (grid builder with its
// templates and the map controller), for the map's rule tests.
#include <cstdint>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/PlayerColonyController.h"
#include "core/Season.h"
#include "map/GridBuilder.h"
#include "map/HexGrid.h"
#include "map/MapLogic.h"
#include "map/MapTemplates.h"
#include "map/Tile.h"
#include "runtime/Random.h"
#include "runtime/Scene.h"

namespace myrmica::testing {

struct MapWorld {
    explicit MapWorld(std::uint64_t seed = 1)
        : scene(seed),
          bus(scene.CreateObject("EventSystem").AddComponent<EventManager>()),
          colony(scene.CreateObject("Colony").AddComponent<PlayerColonyController>()),
          grid(MakeGrid(scene)),
          map(scene.CreateObject("MapLogic").AddComponent<MapLogic>()) {
        EventManager::StartListening(scene, EventManager::TileEventName, this,
                                     [this](const std::string& message, Tile* tile) {
                                         events.push_back(message + " " + (tile ? tile->name() : std::string("-")));
                                     });
        scene.RunPendingStarts(); // the grid builds its field
    }

    Tile& At(int row, int column) { return *grid.TileAt(static_cast<std::size_t>(17 * row + column)); }
    Tile& Home() { return At(HexGrid::HomeRow, HexGrid::HomeColumn); }

    // The default calendar has one turn per season, so the season is the turn.
    void SetSeason(Season season) { colony.SetTurn(static_cast<int>(season)); }

    // Seeds the game generator so that its next integer draw from a to b gives `wanted`.
    void ForceNextDraw(int a, int b, int wanted) {
        for (std::uint64_t seed = 1;; ++seed) {
            rt::Random probe(seed);
            if (probe.Between(a, b) == wanted) {
                scene.random().Seed(seed);
                return;
            }
        }
    }

    bool Logged(const std::string& text) { return scene.log().Contains(text); }

    static GridBuilder& MakeGrid(rt::Scene& s) {
        GridBuilder& g = s.CreateObject("Grid").AddComponent<GridBuilder>();
        MapTemplates::Configure(g);
        return g;
    }

    rt::Scene scene;
    EventManager& bus;
    PlayerColonyController& colony;
    GridBuilder& grid;
    MapLogic& map;
    // Tile events as "message row column".
    std::vector<std::string> events;
};

} // namespace myrmica::testing
