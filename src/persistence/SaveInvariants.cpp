/*
 * Tests a save on both sides of its reading into a record. ShapeProblem looks at the parsed JSON
 * first, while it still shows which nodes are objects and lists. Problem then judges the filled
 * record: its helpers for the colony, the tiles and the nest's cells report into one shared
 * SaveVerdict, whose Take gives the answer. A migrated binary save has no JSON and goes through
 * Problem alone.
 */
#include "persistence/SaveInvariants.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "core/Season.h"
#include "map/HexGrid.h"
#include "nest/NestHelper.h"
#include "persistence/SaveValues.h"
#include "persistence/SaveVerdict.h"
#include "runtime/serial/JsonValue.h"
#include "runtime/serial/JsonView.h"
#include "runtime/serial/Record.h"

namespace myrmica {

// The header writes the map's size as 31 * 17 without including HexGrid, so a change of the grid
// stops the build here until the limit follows.
static_assert(SaveInvariants::kMaxTiles == std::size_t{HexGrid::Rows} * HexGrid::Columns);

namespace {

using rt::serial::JsonView;

void Colony(SaveVerdict& v, const PlayerColony& c) {
    const std::pair<std::string_view, std::int32_t> counts[] = {
        {"larva", c.larva},
        {"eggs", c.eggs},
        {"workerAnts", c.workerAnts},
        {"soldierAnts", c.soldierAnts},
        {"workerMax", c.workerMax},
        {"soldierMax", c.soldierMax},
        {"foodProtein", c.foodProtein},
        {"foodCarbon", c.foodCarbon},
        {"proteinMax", c.proteinMax},
        {"carbonMax", c.carbonMax},
        {"constructionMaterial", c.constructionMaterial},
        {"constructionMaterialMax", c.constructionMaterialMax},
        {"deadWorkerAnts", c.deadWorkerAnts},
        {"deadSoldierAnts", c.deadSoldierAnts},
        {"deadAnts", c.deadAnts},
        {"lice", c.lice},
        {"mushroom", c.mushroom},
        {"totaldead", c.totaldead},
        {"soldierStrength", c.soldierStrength},
        {"yearCounter", c.yearCounter},
        {"droneStages", c.droneStages},
        {"score", c.score},
        {"drones", c.drones},
        {"aiStartCount", c.aiStartCount},
    };
    for (const auto& [name, value] : counts) v.Count("playerColony.", name, value);
    v.Count("playerColony.nestHealth", c.nestHealth, 100);
    // NaN compares false with 0, so the sign test alone would let it through.
    if (!std::isfinite(c.nestHealthFactor) || c.nestHealthFactor < 0)
        v.Fail("playerColony.nestHealthFactor is " + std::to_string(c.nestHealthFactor));
    if (c.seasons.empty() || c.seasons.size() > SaveInvariants::kMaxYearLength)
        v.Fail("the year has " + std::to_string(c.seasons.size()) + " turns");
    for (const Season season : c.seasons) v.InRange("a season of the year", season, static_cast<Season>(kSeasonCount - 1));
    // With 12 seasons the turn may be 0 to 11. The size turns signed before 1 is taken off, so an
    // empty calendar gives a limit of -1, not a huge number.
    v.Count("playerColony.turn", c.turn, static_cast<std::int64_t>(c.seasons.size()) - 1);
}

void Tiles(SaveVerdict& v, const std::vector<TileContent>& tiles) {
    // This is just the upper limit, 527; SaveLoad refuses a list too short for the scene's map.
    v.Count("the number of tiles", static_cast<std::int64_t>(tiles.size()), SaveInvariants::kMaxTiles);
    std::int64_t antsOnTiles = 0;
    for (const TileContent& t : tiles) {
        const std::pair<std::string_view, std::int32_t> counts[] = {
            {"chd", t.chd},
            {"material", t.material},
            {"proteine", t.proteine},
            {"tileEnemyDifficulty", t.tileEnemyDifficulty},
            {"tileEnemyCount", t.tileEnemyCount},
            {"workersOnTile", t.workersOnTile},
            {"soldiersOnTile", t.soldiersOnTile},
            {"aiWorkersOnTile", t.aiWorkersOnTile},
            {"aiSoldiersOnTile", t.aiSoldiersOnTile},
        };
        for (const auto& [name, value] : counts) v.Count("a tile's ", name, value);
        v.InRange("a tile's tileState", t.tileState, TileState::OutpostUpgrading);
        v.InRange("a tile's winterstate", t.winterstate, WinterState::Frozen);
        // Widened before adding: 527 tiles with two counts of up to 100,000,000 can reach
        // 105,400,000,000, far past 32 bits. Counts that pass one by one can still total too much,
        // hence the check after the loop.
        antsOnTiles += std::int64_t{t.workersOnTile} + t.soldiersOnTile;
    }
    v.Count("the ants on all tiles", antsOnTiles);
}

void Cells(SaveVerdict& v, std::string_view list, const std::vector<BuildCell>& cells, std::size_t most) {
    v.Count(std::string(list) + "'s length", static_cast<std::int64_t>(cells.size()), static_cast<std::int64_t>(most));
    for (const BuildCell& cell : cells) {
        // A record without a name stands for no cell and is left out when the nest is restored.
        const auto at = NestHelper::ParseCellName(cell.name);
        // The name must survive a round trip through column and row. A spelling like "06 3" is
        // refused even if it parses as 6 and 3, because CellName would write "6 3".
        if (!cell.name.empty() && (!at || at->first < 0 || at->first >= NestHelper::kColumns || at->second < 0 ||
                                   at->second >= NestHelper::kRows || NestHelper::CellName(at->first, at->second) != cell.name))
            v.Fail(std::string(list) + " names no cell of the nest: \"" + cell.name + "\"");
        v.InRange(list, " room kind", cell.roomType, RoomType::scouts);
        v.Count(list, " turnsUntilFinished", cell.turnsUntilFinished);
    }
}

// The record's own fields say what must be a record: a nested record, and every element of a
// list of records.
struct ShapeCheck {
    const JsonView& root;
    std::string problem;

    // A problem already found is kept, so the first bad element is reported: for a tileList of
    // [{}, 5, 7] the text names element 1, counted from 0.
    void ListOfRecords(std::string_view key, const JsonView& node) {
        if (!node.IsArray()) problem = std::string(key) + " is not a list";
        std::size_t i = 0;
        rt::serial::ForEachElement(node, [&](const JsonView& element) {
            if (problem.empty() && !element.IsObject())
                problem = "element " + std::to_string(i) + " of " + std::string(key) + " is not a record";
            ++i;
        });
    }

    // VisitFields calls this for each field, whose type alone picks the check; its value is
    // unused. Plain numbers, strings and lists of them pass unchecked.
    template <class Field>
    void operator()(std::string_view key, Field&) {
        if (!problem.empty()) return;
        const std::optional<JsonView> node = rt::serial::Member(root, key);
        // A missing key is no shape problem; SaveLoad itself demands playerColony and enough
        // tiles.
        if (!node) return;
        if constexpr (std::is_same_v<Field, rt::serial::JsonValue>) {
            // The rival colonies, kept whole for the rivals to read: a list of records.
            ListOfRecords(key, *node);
        } else if constexpr (rt::serial::Record<Field>) {
            if (!node->IsObject()) problem = std::string(key) + " is not a record";
        } else if constexpr (rt::serial::IsVector<Field>::value) {
            if constexpr (rt::serial::Record<typename Field::value_type>) ListOfRecords(key, *node);
        }
    }
};

} // namespace

// The default-built record lends its field names and types. The check stays at the top level:
// fields inside a nested record are not visited.
std::string SaveInvariants::ShapeProblem(const JsonView& root) {
    ShapeCheck check{root, {}};
    SaveValues fields;
    fields.VisitFields(check);
    return std::move(check.problem);
}

// The flat copies beside playerColony are not judged, as the real numbers are inside it. The
// loader asks SavedRivals about activeAI afterwards.
std::string SaveInvariants::Problem(const SaveValues& values) {
    SaveVerdict v;
    Colony(v, values.playerColony);
    Tiles(v, values.tileList);
    v.Count("roomCounter", values.roomCounter);
    Cells(v, "roomsWithCounter", values.roomsWithCounter, kMaxConstructions);
    Cells(v, "MBs", values.MBs, kMaxPlacedCells);
    v.Count("the egg line's length", static_cast<std::int64_t>(values.eggline.size()), kMaxEggs);
    for (const Egg& egg : values.eggline) v.Count("an egg's turnsUntilFinished", egg.turnsUntilFinished);
    v.Count("eventData.tempDeadAnts", values.eventData.tempDeadAnts);
    return v.Take();
}

} // namespace myrmica
