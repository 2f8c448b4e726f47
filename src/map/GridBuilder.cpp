/*
 * Creates the map's tiles, sets a landscape object on them and answers questions of place and
 * distance. BuildGrid fills cellList row by row; PrepareGrid then works on that list, so the grid
 * has to be built first. Neighbour queries go through TilesInSphere, which depends on the list's
 * order and on the tiles' names. Landscape changes go through PlaceLandscape, whose object names
 * later serve to find and remove the old landscape. The list holds weak references, so its sweeps
 * skip tiles that no longer exist. Snow is set per tile, but the plants' cut-off belongs to one
 * material shared by the whole map.
 */
#include "map/GridBuilder.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/Constants/GenericEventMessages.h"
#include "core/EventManager.h"
#include "core/Turn.h"
#include "map/ClickHandler.h"
#include "map/Constants/GameColors.h"
#include "map/ExtensionMethods.h"
#include "map/HexGrid.h"
#include "map/MapTemplates.h"
#include "map/SnowCover.h"
#include "map/Tile.h"
#include "map/TileTextUpdater.h"
#include "runtime/ParseNumber.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/TriggerArea.h"
#include "runtime/render/Sprite.h"

namespace myrmica {

namespace {

// A whole decimal number with an optional sign, as a tile name part; anything else is 0.
int ParseNamePart(std::string_view text) {
    // The plus sign comes off here and a minus sign is left to ParseNumber, so "+7" reads as 7 and
    // "x" as 0.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return rt::ParseNumber<int>(text).value_or(0);
}

// The plate's snow and the landscape's ground under it.
void SetSnowLook(const Tile& tile, SnowLevel level) {
    if (SnowCover* plate = tile.plateSnow()) plate->level = level;
    if (SnowCover* ground = tile.groundSnow()) ground->level = level;
}

} // namespace

GridBuilder* GridBuilder::instance(rt::Scene& scene) { return scene.Instance<GridBuilder>(); }

// The result is nullptr also when the scene has no grid builder, so callers need only one test.
MapRivals* GridBuilder::Rivals(rt::Scene& scene) {
    GridBuilder* grid = instance(scene);
    return grid ? grid->rivals.Get(scene) : nullptr;
}

bool GridBuilder::OnAttach() {
    scene().SetInstance<GridBuilder>(this);
    return true;
}

void GridBuilder::ShowTileTextsAgain() {
    for (const rt::Weak<Tile>& tile : cellList)
        if (Tile* t = tile.get())
            if (TileTextUpdater* text = t->tileTextUpdater()) text->ShowStoredText();
}

void GridBuilder::OnDestroy() {
    // The listener's callback holds a bare pointer to this object, so it must be gone before the
    // object is.
    EventManager::StopListening(scene(), Constants::GenericEventMessages::LanguageChanged, this);
    scene().ClearInstance<GridBuilder>(this);
}

void GridBuilder::Start() {
    // BuildGrid empties the list but destroys no tile objects, so a grid that is already there
    // must not be built a second time.
    if (cellList.empty()) BuildGrid();
    // Content names on the tiles follow the player's language, also a choice made before the
    // map was first shown.
    EventManager::StartListening(scene(), Constants::GenericEventMessages::LanguageChanged, this, [this] { ShowTileTextsAgain(); });
    ShowTileTextsAgain();
}

// The loop order fixes each tile's index as row x cols + column: with 17 columns the home tile
// (15, 8) lands at 15 x 17 + 8 = 263. IndexOf reads row and column back from the name set here, so
// order and names must change together.
void GridBuilder::BuildGrid() {
    cellList.clear();
    cellList.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            rt::SceneObject& cell = scene().Instantiate(baseCell, HexGrid::Placement(r, c), {}, &gameObject());
            cell.SetName(HexGrid::TileName(r, c));
            Tile* tile = cell.GetComponent<Tile>();
            cellList.emplace_back(tile);
            if (r == HexGrid::HomeRow && c == HexGrid::HomeColumn) startTile = tile;
        }
    // The cut-off for a map without snow, the same value that ToggleSnow and ShowSnowSingle go
    // back to.
    plantMaterial->alphaCutoff = 0.7f;
}

Tile* GridBuilder::TileAt(std::size_t index) const { return index < cellList.size() ? cellList[index].get() : nullptr; }

std::vector<TileContent> GridBuilder::TileContents() const {
    std::vector<TileContent> contents;
    contents.reserve(cellList.size());
    // An entry whose tile is gone adds no record, so positions in the result match map indexes
    // only while all tiles exist.
    for (const auto& cell : cellList)
        if (const Tile* tile = cell.get()) contents.push_back(tile->Content());
    return contents;
}

// Walks the list and compares whole names, so "03 4" does not find the tile "3 4".
Tile* GridBuilder::TileNamed(std::string_view name) const {
    for (const auto& cell : cellList)
        if (Tile* tile = cell.get(); tile && tile->name() == name) return tile;
    return nullptr;
}

// The landscapes have to be in place first: PopulateGrid marks the home tile and leaves the new
// landscapes switched off, and the two later steps work on tiles set up that way.
void GridBuilder::PrepareGrid(bool fromSave) {
    PopulateGrid(fromSave);
    MakeStartTilesVisible();
    for (const auto& cell : cellList)
        if (Tile* tile = cell.get()) tile->ReinitializeState();
}

void GridBuilder::PopulateGrid(bool fromSave) {
    // Starting from 0 keeps biome 0 off the first tile of a new map when there are several biomes.
    // The tile before is the one before it in the list, so the first tile of a row is compared
    // with the last tile of the previous row.
    int previousBiome = 0;
    const int biomeCount = static_cast<int>(biomeMeshes.size());
    for (const auto& cell : cellList) {
        Tile* tile = cell.get();
        if (!tile) continue;
        int biome = 0;
        if (fromSave) {
            // A saved number is taken unchecked here. Its range matters only in the last branch,
            // since home, nests, ruins and outposts have templates of their own.
            biome = tile->Content().biomeNr;
        } else {
            // Never the biome of the tile before: no two neighbours in a row look alike.
            do biome = scene().random().Between(0, biomeCount - 1);
            while (biome == previousBiome && biomeCount > 1);
        }

        const TileState state = tile->tileState();
        rt::SceneObject* landscape = nullptr;
        // Tested before the stored state, so the start tile becomes the player's nest whatever
        // state it held.
        if (tile == startTile.get()) {
            tile->SetTileState(TileState::Home);
            tile->SetBorderColor(Constants::GameColors::AntColor);
            landscape = &PlaceLandscape(*tile, nest, "Nest");
        } else if (state == TileState::AINestexplored || state == TileState::AINest || state == TileState::AINestrevealed) {
            landscape = &PlaceLandscape(*tile, nest, "AINest");
            TintRivalNest(*tile, *landscape);
            // Home and rival nests are copies of the same template; this child stays on the home
            // nest only.
            if (rt::SceneObject* sprite = landscape->Find("Rotating Sprite")) scene().Destroy(sprite);
        } else if (state == TileState::AINestDestroyed) {
            landscape = &PlaceLandscape(*tile, nestDestroyed, "AINestDestroyed");
        } else if (state == TileState::Outpost) {
            landscape = &PlaceLandscape(*tile, outpost, "Outpost");
        } else if (biome >= 0 && biome < biomeCount) {
            const rt::Prefab& biomeTemplate = biomeMeshes[static_cast<std::size_t>(biome)];
            landscape = &PlaceLandscape(*tile, biomeTemplate, biomeTemplate.name);
        } else {
            // A damaged save: the tile stays without landscape and keeps its record as it is.
            scene().log().Error("Populate Grid Exception: biome number " + std::to_string(biome) + " is outside the " +
                                std::to_string(biomeCount) + " biomes (tile " + tile->name() + ")");
            continue;
        }
        landscape->SetActive(false); // until the tile is revealed
        // Landscape and biome number are on the tile before its record is created, because the
        // content is drawn for the biome. A loaded map already has its records. Nests and outposts
        // keep a biome number too, which TurnDestroyedNestIntoRegular uses when it brings ordinary
        // ground back.
        tile->biomeNumber = biome;
        if (!fromSave) tile->CreateContentFile();
        previousBiome = biome;
    }
}

// Adds the new landscape without removing an old one, so callers that replace a landscape destroy
// the old one first. The name is more than a label: "AINest", "AINestDestroyed" and "Outpost" are
// looked up again when the tile changes.
rt::SceneObject& GridBuilder::PlaceLandscape(Tile& tile, const rt::Prefab& prefab, std::string name) {
    // The turn of a landscape object is decoration: it comes from the presentation generator.
    const float angle = 60.f * static_cast<float>(scene().presentationRandom().Between(1, 6));
    rt::SceneObject& landscape = scene().Instantiate(prefab, {}, {0.f, 0.f, angle}, &tile.gameObject());
    landscape.SetName(std::move(name));
    tile.SetBiome(&landscape);
    return landscape;
}

void GridBuilder::MakeStartTilesVisible() {
    Tile* home = startTile.get();
    if (!home) return;
    // Home is uncovered directly, so this does not depend on the overlap query below reporting the
    // centre tile.
    home->RemoveShade();
    EnableNeighbors(*home, 1);
}

void GridBuilder::EnableNeighbors(const Tile& tile, int range) {
    for (Tile* found : TilesInSphere(tile, 100.f * static_cast<float>(range))) {
        found->RemoveShade();
        if (ClickHandler* click = found->clickHandler()) click->SetEnabled(true);
    }
}

// Collects all candidates, shuffles them and cuts the list, so with six candidates and amount 2
// two random ones remain. The value 99 both widens the choice and acts as the limit; a negative
// amount means no limit. An undiscovered tile qualifies even with rival ants on it. The shuffle
// draws from the game's generator, so the order in which TilesInSphere reports affects which tiles
// are picked.
std::vector<Tile*> GridBuilder::DiscoverNeighbours(const Tile& tile, int range, int amount) {
    std::vector<Tile*> result;
    for (Tile* found : TilesInSphere(tile, 100.f * static_cast<float>(range))) {
        const TileState state = found->tileState();
        const bool free = found->AISoldiersOnTile() <= 0 && found->AIWorkersOnTile() <= 0 && state != TileState::Outpost &&
                          state != TileState::OutpostUpgrading;
        if (state == TileState::Undiscovered || (amount == 99 && free)) result.push_back(found);
    }
    ExtensionMethods::Shuffle(result, scene().random());
    if (amount >= 0 && result.size() > static_cast<std::size_t>(amount)) result.resize(static_cast<std::size_t>(amount));
    return result;
}

// The query reports the centre as well, so it is taken out by its address. Tiles at the map's edge
// have fewer than six neighbours.
std::vector<Tile*> GridBuilder::GetNeighbours(const Tile& tile) {
    std::vector<Tile*> result = TilesInSphere(tile, 100.f);
    std::erase(result, &tile);
    return result;
}

// "15 8" gives (15, 8). "15" logs an error and gives (15, 0); "15 8 2" logs one too but still
// gives (15, 8). The error depends on the spaces alone, while a part that is no number reads as 0.
std::pair<int, int> GridBuilder::TurnNameToCoordinate(std::string_view name) {
    // "row column": the parts around the first space; a name with no space or a second one is
    // no coordinate.
    const std::size_t space = name.find(' ');
    const std::string_view rowPart = name.substr(0, space);
    const std::string_view columnPart = space == std::string_view::npos ? std::string_view() : name.substr(space + 1);
    const std::size_t end = columnPart.find(' ');
    if (space == std::string_view::npos || end != std::string_view::npos)
        scene().log().Error("Could not convert name to coordinate, input: " + std::string(name));
    const int row = ParseNamePart(rowPart);
    const int column = space == std::string_view::npos ? 0 : ParseNamePart(columnPart.substr(0, end));
    return {row, column};
}

// A name without readable numbers counts as (0, 0), which lies 15 away from home.
int GridBuilder::GetDistanceFromHome(std::string_view name) {
    const auto [row, column] = TurnNameToCoordinate(name);
    return HexGrid::DistanceFromHome(row, column);
}

bool GridBuilder::IsNotNeighborOfHome(std::string_view name) { return GetDistanceFromHome(name) > 1; }

bool GridBuilder::IsInFreezingRange(std::string_view name, Season currentseason) {
    // Winter creeps in from the edge of the map towards home.
    const int threshold = currentseason == Season::LateWinter ? 2 : currentseason == Season::Winter ? 4 : 9;
    // The comparison is strict: a tile 4 away is spared in Winter and freezes in LateWinter, where
    // 3 is enough. In the other seasons freezing starts at 10. Home, at distance 0, is out of
    // range in every season.
    return GetDistanceFromHome(name) > threshold;
}

// The tile's rival colour and state must be set before this call, as the tint and the visibility
// are read from them. Biome 0 goes into both the record and the tile, so the ground that later
// replaces the ruin is biome 0. The record is changed as a copy and handed back through
// SetContent.
void GridBuilder::PlaceAI(Tile& aiTile, bool isDrone) {
    if (rt::SceneObject* old = aiTile.Biome()) scene().Destroy(old);
    rt::SceneObject& landscape = PlaceLandscape(aiTile, nest, "AINest");
    TintRivalNest(aiTile, landscape);
    TileContent content = aiTile.Content();
    content.biomeNr = 0;
    aiTile.SetContent(std::move(content));
    aiTile.biomeNumber = 0;
    if (rt::SceneObject* sprite = landscape.Find("Rotating Sprite")) scene().Destroy(sprite);
    // A nest the player has not found yet stays invisible.
    landscape.SetActive(aiTile.tileState() != TileState::AINest || isDrone);
}

// Moves the mound's present colour 85 % of the way to the colony's: a red of 0.4 with a colony red
// of 1.0 becomes 0.4 + 0.6 x 0.85 = 0.91. It builds on the current colour, so it belongs on a
// fresh copy of the template, once. Without a rivals controller or a sprite the template's colour
// stays.
void GridBuilder::TintRivalNest(const Tile& tile, rt::SceneObject& landscape) {
    MapRivals* colonies = Rivals(scene());
    auto* mound = landscape.GetComponent<rt::Sprite>();
    if (!colonies || !mound) return;
    // The colony's colour over the earth of the mound, so that its nest reads as its own.
    const rt::Color earth = mound->color, own = colonies->GetAntColor(tile.AIColor());
    constexpr float kOwn = 0.85f;
    mound->color = {earth.r + (own.r - earth.r) * kOwn, earth.g + (own.g - earth.g) * kOwn, earth.b + (own.b - earth.b) * kOwn, 1.f};
}

// The record's biome number is left alone, so dismantling the outpost can restore the former
// ground. Snow is set last because the new landscape brings its own ground.
void GridBuilder::TurnIntoOutpost(Tile& tile) {
    if (rt::SceneObject* old = tile.Biome()) scene().Destroy(old);
    PlaceLandscape(tile, outpost, "Outpost");
    ShowSnowSingle(tile, false);
}

void GridBuilder::TurnNestIntoDestroyedNest(Tile& tile) {
    // Found by the name that PopulateGrid and PlaceAI give a rival nest.
    if (rt::SceneObject* old = tile.gameObject().Find("AINest")) scene().Destroy(old);
    PlaceLandscape(tile, nestDestroyed, "AINestDestroyed");
    ShowSnowSingle(tile, false);
}

// `isNest` tells a ruin from an outpost: it selects the object to remove and whether the new
// ground starts hidden. A biome number outside the list is logged, and the tile is left without a
// new landscape.
void GridBuilder::TurnDestroyedNestIntoRegular(Tile& tile, bool isNest) {
    if (rt::SceneObject* old = tile.gameObject().Find(isNest ? "AINestDestroyed" : "Outpost")) scene().Destroy(old);
    const int biome = tile.Content().biomeNr;
    if (biome < 0 || biome >= static_cast<int>(biomeMeshes.size())) {
        scene().log().Error("Biome number " + std::to_string(biome) + " of tile " + tile.name() + " is outside the biome list");
        return;
    }
    const rt::Prefab& biomeTemplate = biomeMeshes[static_cast<std::size_t>(biome)];
    rt::SceneObject& landscape = PlaceLandscape(tile, biomeTemplate, biomeTemplate.name);
    // A ruin returns under the winter's cover; a dismantled outpost's ground shows at once.
    landscape.SetActive(!isNest);
    ShowSnowSingle(tile, false);
}

// With `snow` false the season decides, so the tile can still end up white: light in EarlyWinter
// and Winter, heavy in LateWinter. The cover changes on this tile only, the cut-off for all plants
// of the map.
void GridBuilder::ShowSnowSingle(Tile& tile, bool snow) {
    SnowLevel level = SnowLevel::None;
    if (snow) {
        level = SnowLevel::Heavy;
        plantMaterial->alphaCutoff = 1.0f;
    } else {
        switch (Turn::CurrentSeason(scene())) {
        case Season::EarlyWinter:
        case Season::Winter:
            level = SnowLevel::Light;
            plantMaterial->alphaCutoff = 0.8f;
            break;
        case Season::LateWinter:
            level = SnowLevel::Heavy;
            plantMaterial->alphaCutoff = 1.0f;
            break;
        default: plantMaterial->alphaCutoff = 0.7f; break;
        }
    }
    SetSnowLook(tile, level);
}

void GridBuilder::TurnTileIntoSnow(Tile& tile) { ShowSnowSingle(tile, true); }

void GridBuilder::ToggleSnow(bool showSnow) {
    plantMaterial->alphaCutoff = showSnow ? 0.8f : 0.7f;
    // Freezing and frozen tiles keep their heavy snow either way.
    for (const auto& cell : cellList) {
        Tile* tile = cell.get();
        if (!tile) continue;
        const WinterState winter = tile->WinterState();
        // Laying snow covers tiles in state None or Winter, clearing it only those in None. A
        // tile's winter state must therefore be reset before its snow can be cleared here.
        const bool change = showSnow ? (winter == WinterState::None || winter == WinterState::Winter) : winter == WinterState::None;
        if (!change) continue;
        const SnowLevel level = showSnow ? SnowLevel::Light : SnowLevel::None;
        SetSnowLook(*tile, level);
    }
}

std::optional<std::size_t> GridBuilder::IndexOf(const Tile& tile) const {
    const std::string& name = tile.name();
    const std::size_t space = name.find(' ');
    if (space == std::string::npos) return std::nullopt;
    const auto row = rt::ParseNumber<int>(std::string_view(name).substr(0, space));
    const auto column = rt::ParseNumber<int>(std::string_view(name).substr(space + 1));
    // The column needs its own limit: with 17 columns "3 20" would give index 71, which belongs to
    // "4 3". A row that is too large is caught by the size test below.
    if (!row || !column || *row < 0 || *column < 0 || *column >= cols) return std::nullopt;
    const std::size_t index = static_cast<std::size_t>(*row) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(*column);
    // Comparing addresses rejects a tile that was renamed or belongs to another grid but carries a
    // fitting name.
    if (index >= cellList.size() || cellList[index].get() != &tile) return std::nullopt;
    return index;
}

std::vector<Tile*> GridBuilder::TilesInSphere(const Tile& centre, float radius) const {
    std::vector<Tile*> tiles;
    const rt::Vec3 position = centre.gameObject().WorldPosition();
    const std::uint32_t mask = rt::LayerMask::Of(TileAreaLayer);
    // The tiles' areas sit on the fixed grid below this object, each in its tile's "ClickArea"
    // and nowhere else, so only the tiles a few rows and columns away can meet the sphere:
    // those are asked, in map order, which is the areas' order in the hierarchy. Asking every
    // area of the scene for every tile would make the year's end grow with the square of the
    // map.
    const rt::Vec3 scale = gameObject().WorldScale();
    const float shrink = std::min(std::abs(scale.x), std::abs(scale.y));
    const std::optional<std::size_t> index = IndexOf(centre);
    // Without a usable index, scale or radius the window of rows and columns cannot be worked out,
    // so the whole scene is asked. The negated test also catches a scale that is not a number.
    if (!index || !(shrink > 0.f) || !std::isfinite(radius)) {
        for (rt::TriggerArea* area : rt::Physics::OverlapSphere(scene(), position, radius, mask))
            if (Tile* tile = area->gameObject().GetComponentInParent<Tile>()) tiles.push_back(tile);
        return tiles;
    }
    // The sphere's reach in the grid's own units, with room for rounding; a tile farther than
    // that from the centre cannot be reported.
    const float reach = (std::max(radius, 0.f) + MapTemplates::TileAreaRadius) / shrink * 1.001f + 1.f;
    // A reach of 200 gives 3 rows (200 / 93.5 rounded up) and 2 columns. The extra column makes up
    // for the half-column shift of even rows.
    const int rowReach = static_cast<int>(std::ceil(reach / HexGrid::RowSpacing));
    const int columnReach = static_cast<int>(std::ceil(reach / HexGrid::ColumnSpacing)) + 1;
    const int row = static_cast<int>(*index) / cols;
    const int column = static_cast<int>(*index) % cols;
    const rt::Vec3 middle = HexGrid::Placement(row, column);
    for (int r = std::max(row - rowReach, 0); r <= std::min(row + rowReach, rows - 1); ++r)
        for (int c = std::max(column - columnReach, 0); c <= std::min(column + columnReach, cols - 1); ++c) {
            const rt::Vec3 away = HexGrid::Placement(r, c) - middle;
            // Drops the corners of the window cheaply. This is only a first sieve; ReportsOverlap
            // below decides with the real position and radius, so the reach may be too large but
            // not too small.
            if (away.x * away.x + away.y * away.y > reach * reach) continue;
            Tile* tile = TileAt(static_cast<std::size_t>(r * cols + c));
            rt::SceneObject* clickArea = tile ? tile->gameObject().Find("ClickArea") : nullptr;
            const rt::TriggerArea* area = clickArea ? clickArea->GetComponent<rt::TriggerArea>() : nullptr;
            if (area && rt::Physics::ReportsOverlap(*area, position, radius, mask)) tiles.push_back(tile);
        }
    return tiles;
}

} // namespace myrmica
