/*
 * Checks saved rival colonies for consistency and returns the verdict as text. Each colony is
 * checked alone first, then against the others for a shared id or nest tile. The ids gathered on
 * the way are then used to check the tiles that name a colony. The overload for JSON only reads
 * the records and hands them to the same checks.
 */
#include "rivals/RivalRecords.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string_view>
#include <utility>

#include "map/HexGrid.h"
#include "map/TileContent.h"
#include "nest/NestHelper.h"
#include "persistence/SaveInvariants.h"
#include "persistence/SaveVerdict.h"
#include "rivals/AI.h"
#include "runtime/serial/JsonNode.h"
#include "runtime/serial/RecordReader.h"

namespace myrmica {

namespace {

constexpr std::int64_t kMaxCount = SaveInvariants::kMaxCount;
constexpr std::int64_t kTiles = std::int64_t{HexGrid::Rows} * HexGrid::Columns;
constexpr std::array<std::string_view, 5> kNames{"Fire", "Honey Pot", "Driver", "Carpenter", "Drone"};

// Row first, then column: with 20 columns, index 43 would read "tile 2 3".
std::string TileName(std::size_t index) {
    return "tile " + std::to_string(index / HexGrid::Columns) + " " + std::to_string(index % HexGrid::Columns);
}

void Rooms(SaveVerdict& v, const std::string& who, const std::vector<AIRoom>& rooms) {
    v.Within(who + "'s number of rooms", static_cast<std::int64_t>(rooms.size()), 0,
             std::int64_t{NestHelper::kColumns} * NestHelper::kRows);
    std::set<std::string_view> cells;
    for (const AIRoom& room : rooms) {
        // The name is parsed, checked against the grid and built again, and it must come out
        // identical. A spelling such as "03 1" is refused even if it parses, so one cell cannot
        // appear under two names and slip past the duplicate check.
        const auto at = NestHelper::ParseCellName(room.name);
        if (!at || at->first < 0 || at->first >= NestHelper::kColumns || at->second < 0 || at->second >= NestHelper::kRows ||
            NestHelper::CellName(at->first, at->second) != room.name)
            v.Fail(who + " has a room on no cell of its nest: \"" + room.name + "\"");
        else if (!cells.insert(room.name).second) v.Fail(who + " has two rooms on cell " + room.name);
        v.Within(who + "'s room kind", static_cast<std::int64_t>(room.rType), 0, static_cast<std::int64_t>(RoomType::scouts));
    }
}

void Colony(SaveVerdict& v, const AI& c) {
    const std::string who = "rival colony " + std::to_string(c.id);
    if (std::find(kNames.begin(), kNames.end(), c.AiName) == kNames.end()) v.Fail(who + " is named \"" + c.AiName + "\"");
    v.Within(who + "'s antType", static_cast<std::int64_t>(c.AntType()), static_cast<std::int64_t>(AntRole::standard),
             static_cast<std::int64_t>(AntRole::AICarpenter));
    v.Within(who + "'s colorIndex", c.colorIndex, 0, kTiles - 1);
    v.Within(who + "'s x", c.x, 0, HexGrid::Columns - 1);
    v.Within(who + "'s y", c.y, 0, HexGrid::Rows - 1);
    const std::pair<std::string_view, std::int32_t> counts[] = {
        {"chdMax", c.chdMax},
        {"protMax", c.protMax},
        {"perturnCHD", c.PerturnCHDCollector()},
        {"perturnProt", c.PerturnProtCollector()},
        {"PerTurnCHDIncome", c.PerTurnCHDIncome},
        {"PerTurnProtIncome", c.PerTurnProtIncome},
        {"workerAntsMax", c.workerAntsMax},
        {"soldierAntsMax", c.soldierAntsMax},
        {"threat", c.Threat()},
        {"aiDifficulty", c.AIDifficulty()},
        {"attackTimer", c.AttackTimer()},
        {"enslavedTimer", c.EnlsavedTimer()},
        {"queenCount", c.queenCount},
        {"antsReservedForWar", c.antsReservedForWar},
    };
    for (const auto& [name, value] : counts) v.Within(who + "'s " + std::string(name), value, 0, kMaxCount);
    // The stores and the totals, each under its cap.
    v.Within(who + "'s chd", c.CHD(), 0, c.chdMax);
    // The caps were held to 0 and above in the table before, so a negative cap is reported there
    // and not only through its store.
    v.Within(who + "'s prot", c.Prot(), 0, c.protMax);
    v.Within(who + "'s totalWorkers", c.TotalWorkers(), 0, c.workerAntsMax);
    v.Within(who + "'s totalSoldiers", c.TotalSoldiers(), 0, c.soldierAntsMax);
    // These may fall below zero, so only their size is limited, equally in both directions.
    const std::pair<std::string_view, std::int32_t> drifting[] = {
        {"workerAnts", c.workerAnts}, {"soldierAnts", c.soldierAnts}, {"sBalance", c.SBalance()},
        {"wBalance", c.WBalance()},   {"wBoffset", c.WBoffset()},     {"sBoffset", c.SBoffset()},
    };
    for (const auto& [name, value] : drifting) v.Within(who + "'s " + std::string(name), value, -kMaxCount, kMaxCount);
    Rooms(v, who, c.roomList);
}

} // namespace

std::string RivalRecords::Problem(const std::vector<AI>& colonies, const std::vector<TileContent>& tiles) {
    SaveVerdict v;
    std::set<std::int32_t> ids;
    std::set<std::pair<std::int32_t, std::int32_t>> nests;
    for (const AI& c : colonies) {
        // Ids start at 1000; 0 is a tile's "no colony".
        v.Within("a rival colony's id", c.id, 1000, kMaxCount);
        // insert reports false when the id is already present. The set also serves the tile check
        // further down.
        if (!ids.insert(c.id).second) v.Fail("two rival colonies have id " + std::to_string(c.id));
        Colony(v, c);
        // Keyed as row, then column, to match the way tiles are named in the messages.
        if (!nests.insert({c.y, c.x}).second) v.Fail("two rival colonies nest on tile " + std::to_string(c.y) + " " + std::to_string(c.x));
    }
    // Runs only while nothing has failed, so a bad colony list is not followed by complaints about
    // tiles that refer to it, and the scan ends at the first bad tile.
    for (std::size_t i = 0; v.ok() && i < tiles.size(); ++i) {
        const TileContent& t = tiles[i];
        // A tile with id 1003 needs a colony 1003 in the list. A tile with id 0 must have no rival
        // workers, no rival soldiers and no harvest mark.
        if (t.aiID != 0 && !ids.contains(t.aiID))
            v.Fail(TileName(i) + " names rival colony " + std::to_string(t.aiID) + ", which is not in activeAI");
        else if (t.aiID == 0 && (t.aiWorkersOnTile > 0 || t.aiSoldiersOnTile > 0 || t.aiHarvest))
            v.Fail(TileName(i) + " holds rival ants of no colony");
    }
    return v.Take();
}

std::string RivalRecords::Problem(const rt::serial::JsonNode& records, const std::vector<TileContent>& tiles) {
    std::vector<AI> colonies;
    // Records that are not an array count as no colonies. That passes only if no tile names a
    // colony or holds rival ants.
    if (records.IsArray()) rt::serial::ReadValue(records, colonies);
    return Problem(colonies, tiles);
}

} // namespace myrmica
