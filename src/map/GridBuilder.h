#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Hooks/MapGrid.h"
#include "core/SceneHook.h"
#include "core/Season.h"
#include "map/MapRivals.h"
#include "map/TileContent.h"
#include "runtime/Component.h"
#include "runtime/Prefab.h"
#include "runtime/Weak.h"
#include "runtime/render/Material.h"

namespace rt {
class Scene;
class SceneObject;
} // namespace rt

namespace myrmica {

class Tile;

// Lays out the world map, a fixed field of 31 x 17 hexagonal tiles around the home tile
// (15, 8), and answers the map's spatial questions. `cellList` is in row-major order
// (index = 17 x row + column), the order of every sweep over the map and of the save file.
class GridBuilder : public rt::Component, public MapGrid {
public:
    // The scene's grid builder, set when it is created.
    static GridBuilder* instance(rt::Scene& scene);
    // The rival colonies' controller, or nullptr while the scene has none.
    static MapRivals* Rivals(rt::Scene& scene);

    // Templates (scene data). A tile's biome number indexes `biomeMeshes`; the template's name is
    // the biome name its content is drawn for. Biome 11 is water.
    rt::Prefab nest;
    rt::Prefab nestDestroyed;
    rt::Prefab baseCell;
    rt::Prefab outpost;
    std::vector<rt::Prefab> biomeMeshes;
    rt::Weak<Tile> startTile;
    int rows = 31;
    int cols = 17;
    std::vector<rt::Weak<Tile>> cellList;
    // Element 0 marks a tile found by scouts.
    std::vector<rt::Prefab> scoutIcons;
    rt::Prefab fightSign;
    // The one material of all plants of the map; its alpha cut-off thins them out as snow rises.
    std::shared_ptr<rt::Material> plantMaterial = std::make_shared<rt::Material>();
    SceneHook<MapRivals> rivals;

    static constexpr int WaterBiome = 11;
    // The layer of the tiles' clickable trigger areas, which the neighbour queries look for.
    static constexpr int TileAreaLayer = 9;

    void BuildGrid();
    void PrepareGrid(bool fromSave) override;
    void MakeStartTilesVisible();
    // Reveals and unlocks the tiles within 100 x range of the tile, the tile itself included.
    void EnableNeighbors(const Tile& tile, int range);
    // The tiles around the tile (itself included) that are undiscovered, or with amount 99 any
    // without rival ants and without an outpost, in random order, at most `amount` of them.
    std::vector<Tile*> DiscoverNeighbours(const Tile& tile, int range, int amount);
    // The six touching tiles, in the order the overlap test reports them.
    std::vector<Tile*> GetNeighbours(const Tile& tile);
    bool IsInFreezingRange(std::string_view name, Season currentseason);
    bool IsNotNeighborOfHome(std::string_view name);
    int GetDistanceFromHome(std::string_view name);
    // (row, column); a name that is not two numbers logs an error and reads missing parts as 0.
    std::pair<int, int> TurnNameToCoordinate(std::string_view name);

    void PlaceAI(Tile& aiTile, bool isDrone);
    void TurnIntoOutpost(Tile& tile);
    void TurnNestIntoDestroyedNest(Tile& tile);
    void TurnDestroyedNestIntoRegular(Tile& tile, bool isNest);
    void TurnTileIntoSnow(Tile& tile);
    void ToggleSnow(bool showSnow) override;

    // The tile at a map index, or nullptr.
    Tile* TileAt(std::size_t index) const;
    // Every tile's record, in map order (as the save file keeps them).
    std::vector<TileContent> TileContents() const;
    // The tile named "row column", or nullptr.
    Tile* TileNamed(std::string_view name) const;

protected:
    bool OnAttach() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PopulateGrid(bool fromSave);
    void ShowSnowSingle(Tile& tile, bool snow);
    void TintRivalNest(const Tile& tile, rt::SceneObject& landscape);
    // Puts a copy of a template on the tile as its new landscape object, turned by a multiple of
    // 60 degrees.
    rt::SceneObject& PlaceLandscape(Tile& tile, const rt::Prefab& prefab, std::string name);
    std::vector<Tile*> TilesInSphere(const Tile& centre, float radius) const;
    // The tile's place in cellList, read from its name; none for a tile that is not there.
    std::optional<std::size_t> IndexOf(const Tile& tile) const;
    void ShowTileTextsAgain();
};

} // namespace myrmica
