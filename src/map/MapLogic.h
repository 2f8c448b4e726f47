#pragma once
#include <string_view>
#include <vector>

#include "core/Hooks/ConstructionNews.h"
#include "core/Hooks/MapTurn.h"
#include "core/SceneHook.h"
#include "map/TutorialHints.h"
#include "runtime/MonoSingleton.h"
#include "runtime/Weak.h"
#include "runtime/render/Picture.h"

namespace rt {
class SceneObject;
}

namespace myrmica {

class GridBuilder;
class PlayerColonyController;
class Tile;

// Settles, once per turn, everything the colony's ants do on the world map, counts the ants
// that spend the turn out there, and resets the map at the end of a year.
class MapLogic : public rt::MonoSingleton<MapLogic>, public MapTurn {
public:
    // The colony's workers and soldiers that spent this turn on map tiles; feeding reads them.
    int workersOnTile = 0;
    int soldiersOnTile = 0;
    // The pictures of the tile ant marker for workers and for soldiers.
    rt::Picture workerAntsOnField = rt::Picture::FromEmoji("\xF0\x9F\x90\x9C");
    rt::Picture soldierAntsOnField = rt::Picture::FromEmoji("\xE2\x9A\x94");
    // The size of each scouting group sent since the last turn, in sending order.
    std::vector<int> scoutingGroups;
    // The season warning banner; its label (found among its children) carries the text.
    rt::Weak<rt::SceneObject> seasonWarning;
    SceneHook<TutorialHints> tutorials;
    SceneHook<ConstructionNews> constructionNews;

    void MasterTurn() override;
    void WinterReset(bool hibernate) override;
    void SetSeasonWarning();
    int WorkersOnTile() const override { return workersOnTile; }
    int SoldiersOnTile() const override { return soldiersOnTile; }
    bool HasOutpost() const override;

    // Steps of the turn, one tile at a time.
    void HarvestnFight(Tile& mb);
    void ReturnAnts(Tile& currentTile, std::string_view notification);

private:
    void SettleOutcome(Tile& tile, PlayerColonyController& colony);
    void Harvest(Tile& tile, PlayerColonyController& colony);
    void FetchFromOutpost(Tile& tile, PlayerColonyController& colony);
    void SettleCapture(Tile& tile, PlayerColonyController& colony);
    void ExplorersReturn(Tile& tile);
    void ScaredAway(Tile& tile);
    void HarvestersReturn(Tile& tile);
    void FinishOutpost(Tile& tile, GridBuilder& grid);
    void OutpostGone(Tile& tile, GridBuilder& grid);
    void ScoutsReport(Tile& home, GridBuilder& grid, PlayerColonyController& colony);
    void FinishUpgrade(Tile& tile);
    // Winter; false when the tile is spared and its turn ends here.
    bool Winter(Tile& tile, GridBuilder& grid, PlayerColonyController& colony, bool lastTurn);
    // The colony's ants on the tile die of the cold.
    void AntsFreeze(Tile& tile, PlayerColonyController& colony);
    // Explored tiles with nothing left on them are done with; anything left can be harvested.
    void BackToFoodOrDepleted(Tile& tile);
    void RaiseTileEvent(std::string_view message, Tile& tile);
    void ShowSeasonWarning(bool shown, std::string_view term);
};

} // namespace myrmica
