#pragma once
// A game scene with the colony, the event bus and the whole world map (grid builder with its
// templates and the map controller), for the map's rule tests.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventManager.h"
#include "core/PlayerColonyController.h"
#include "core/Season.h"
#include "core/StatsHandler.h"
#include "map/GridBuilder.h"
#include "map/HexGrid.h"
#include "map/MapLogic.h"
#include "map/MapTemplates.h"
#include "map/Tile.h"
#include "runtime/MemorySettingsStore.h"
#include "runtime/Random.h"
#include "runtime/Scene.h"

namespace myrmica::testing {

// The rival controller, the end-of-turn panel, the statistics and the tutorials as the map sees
// them, writing what they are told into lists.
class MapStandIns : public rt::Component, public MapRivals, public ConstructionNews, public TutorialHints {
public:
    void Receiver(int activeId, std::string_view type, int amount, int threat) override {
        received.push_back(std::to_string(activeId) + " " + std::string(type) + " " + std::to_string(amount) + " " +
                           std::to_string(threat));
    }
    std::string GetAIName(int activeId) override { return "Colony" + std::to_string(activeId); }
    rt::Color GetAntColor(int colorIndex) override { return {0.1f * static_cast<float>(colorIndex), 0.f, 0.f, 1.f}; }
    std::vector<Tile*> EnslavedAndDroneNestTiles() override { return knownNests; }
    Tile* SpawnAnts(int) override { return nullptr; }
    int GetAntType(int) override { return 0; }
    void QueueForagers(Tile& tile) override { queuedForagers.push_back(&tile); }
    void BuildEvent(int type) override { panelEntries.push_back(type); }
    void SetWaitingForHarvest() override { waitingforHarvest = true; }
    void SetWaitingForFight() override { waitingforFight = true; }
    void SetTileWasHarvested() override { tileWasHarvested = true; }

    std::vector<std::string> received;
    std::vector<Tile*> knownNests;
    std::vector<Tile*> queuedForagers;
    std::vector<int> panelEntries;
    bool waitingforHarvest = false;
    bool waitingforFight = false;
    bool tileWasHarvested = false;
};

struct MapWorld {
    explicit MapWorld(std::uint64_t seed = 1)
        : scene(seed), bus(scene.CreateObject("EventSystem").AddComponent<EventManager>()),
          colony(scene.CreateObject("Colony").AddComponent<PlayerColonyController>()), grid(MakeGrid(scene)),
          map(scene.CreateObject("MapLogic").AddComponent<MapLogic>()), others(scene.CreateObject("Others").AddComponent<MapStandIns>()) {
        scene.SetService<rt::SettingsStore>(&settings);
        EventManager::StartListening(scene, EventManager::TileEventName, this, [this](const std::string& message, Tile* tile) {
            events.push_back(message + " " + (tile ? tile->name() : std::string("-")));
        });
        scene.RunPendingStarts(); // the grid builds its field
    }

    Tile& At(int row, int column) { return *grid.TileAt(static_cast<std::size_t>(17 * row + column)); }
    Tile& Home() { return At(HexGrid::HomeRow, HexGrid::HomeColumn); }

    // The default calendar has one turn per season, so the season is the turn.
    void SetSeason(Season season) { colony.SetTurn(static_cast<int>(season)); }

    // Seeds the game generator so that its next integer draw from a to b gives `wanted`; returns
    // the seed so that a test can replay the draws that follow.
    std::uint64_t ForceNextDraw(int a, int b, int wanted) {
        for (std::uint64_t seed = 1;; ++seed) {
            rt::Random probe(seed);
            if (probe.Between(a, b) == wanted) {
                scene.random().Seed(seed);
                return seed;
            }
        }
    }

    // The tile with its record edited in place.
    Tile& Edit(int row, int column, const std::function<void(TileContent&)>& edit) {
        Tile& t = At(row, column);
        TileContent c = t.Content();
        edit(c);
        t.SetContent(c);
        return t;
    }

    bool Logged(const std::string& text) { return scene.log().Contains(text); }

    static GridBuilder& MakeGrid(rt::Scene& s) {
        GridBuilder& g = s.CreateObject("Grid").AddComponent<GridBuilder>();
        MapTemplates::Configure(g);
        return g;
    }

    // The game's statistics counters (3 carbohydrates, 4 protein) as the statistics screen reads them.
    int Stat(std::size_t i) { return StatsHandler::GetStats(scene)[i]; }

    rt::MemorySettingsStore settings; // before the scene, which may use it while it is torn down
    rt::Scene scene;
    EventManager& bus;
    PlayerColonyController& colony;
    GridBuilder& grid;
    MapLogic& map;
    MapStandIns& others;
    // Tile events as "message row column".
    std::vector<std::string> events;
};

} // namespace myrmica::testing
