#include "persistence/legacy/LegacySaveValues.h"

#include <optional>

#include "persistence/legacy/DeserializationBinder.h"
#include "persistence/legacy/LegacyRecordReader.h"
#include "persistence/legacy/LegacyRivals.h"
#include "persistence/nrbf/NrbfReader.h"
#include "runtime/Log.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {

// The record classes the game takes from the older file, after the mapping; a generic list
// of one of them is taken too. The enumerations keep their names.
bool IsGameRecord(std::string_view name) {
    static constexpr std::string_view kRecords[] = {LegacyTypeName<LegacySaveValues>::value,
                                                    LegacyTypeName<TileContent>::value,
                                                    LegacyTypeName<Egg>::value,
                                                    LegacyTypeName<OldBuildCell>::value,
                                                    LegacyTypeName<RectPoint>::value,
                                                    LegacyTypeName<EventPanelData>::value,
                                                    LegacyRivals::kColonyType,
                                                    LegacyRivals::kRoomType};
    static constexpr std::string_view kEnumerations[] = {"TileState", "WinterState", "RoomType", "AntRole"};
    const std::string_view element = LegacyListElement(name);
    for (std::string_view record : kRecords)
        if (name == record || element == record) return true;
    for (std::string_view enumeration : kEnumerations)
        if (name == enumeration) return true;
    return false;
}

} // namespace

bool LegacySaveValues::Read(std::string_view bytes, rt::Log* log, LegacySaveValues& out, std::string& problem) {
    if (bytes.size() > kMaxFileBytes) {
        problem = "the file is larger than any saved game";
        return false;
    }
    const DeserializationBinder binder(log);
    const NrbfReader::TypeResolver resolve = [&binder](std::string_view typeName, std::string_view library) -> std::optional<std::string> {
        std::string mapped = binder.BindToType(library, typeName);
        if (!IsGameRecord(mapped)) return std::nullopt;
        return mapped;
    };
    try {
        const NrbfGraph graph = NrbfReader::Read(bytes, resolve);
        // A saved game's records are referred to once each (texts and empty arrays may be
        // shared); each takes at least five bytes of the file.
        LegacyRecordReader reader(graph, bytes.size() / 4 + 64);
        LegacySaveValues read;
        const NrbfValue root = NrbfValue::Object(graph.rootId);
        reader.Read(root, read, "the root");
        const NrbfObject& record = *graph.Find(graph.rootId);
        const NrbfValue* eggline = record.Member("eggline");
        read.hasEggline = eggline && eggline->kind != NrbfValue::Kind::Null;
        read.activeAI = LegacyRivals::ToJson(graph, reader, record.Member("activeAI"));
        out = std::move(read);
        return true;
    } catch (const NrbfError& error) {
        problem = error.what();
        return false;
    }
}

SaveValues LegacySaveValues::Migrated() const {
    SaveValues migrated;
    migrated.version = values.version;
    // The colony: a fresh record with the older file's numbers; its health factor, its
    // hibernation order, the rivals asked for and its calendar keep their fresh values.
    PlayerColony& c = migrated.playerColony;
    const SaveValues& v = values;
    c.larva = v.larva;
    c.eggs = v.eggs;
    c.workerMax = v.workerMax;
    c.soldierMax = v.soldierMax;
    c.workerAnts = v.workerAnts;
    c.soldierAnts = v.soldierAnts;
    c.carbonMax = v.carbonMax;
    c.foodCarbon = v.foodCarbon;
    c.proteinMax = v.proteinMax;
    c.foodProtein = v.foodProtein;
    c.constructionMaterialMax = v.constructionMaterialMax;
    c.constructionMaterial = v.constructionMaterial;
    c.deadWorkerAnts = v.deadWorkerAnts;
    c.deadSoldierAnts = v.deadSoldierAnts;
    c.deadAnts = v.deadAnts;
    c.totaldead = v.totaldead;
    c.lice = v.lice;
    c.mushroom = v.mushroom;
    c.nestHealth = v.nestHealth;
    c.turn = v.turn;
    c.yearCounter = v.yearCounter;
    c.isItWinter = v.isItWinter;
    c.dronesLeaving = v.dronesLeaving;
    c.droneStages = v.droneStages;
    c.drones = v.drones;
    c.score = v.score;
    c.carbonLastTurn = v.carbonLastTurn;
    c.NM_repair = v.NM_repair;
    c.NM_remove = v.NM_remove;
    c.NM_expand = v.NM_expand;
    c.getAntsCounter = v.getAntsCounter;
    c.getCHDCounter = v.getCHDCounter;
    c.getProtCounter = v.getProtCounter;
    c.getMatCounter = v.getMatCounter;
    c.soldierStrength = v.soldierStrength;
    c.scoutRoom = v.scoutRoom;
    migrated.gameWon = v.gameWon;
    migrated.eventData = v.eventData;
    migrated.activeAI = rt::serial::JsonValue::FromText(activeAI);
    // Without an egg line in the file the game has none.
    if (hasEggline)
        for (const Egg& egg : v.eggline) migrated.eggline.push_back(Egg{egg.turnsUntilFinished});
    // Constructions under way and placed cells without a name are named by their coordinate.
    migrated.roomCounter = v.roomCounter;
    for (const OldBuildCell& cell : roomsWithCounter) migrated.roomsWithCounter.push_back(cell.ToBuildCell(cell.turnsUntilFinished >= 1));
    for (const OldBuildCell& cell : MBs) migrated.MBs.push_back(cell.ToBuildCell(true));
    migrated.tileList = v.tileList;
    return migrated;
}

void LegacySaveValues::MigrateValues(rt::Scene& scene) const {
    Migrated().ApplyValues(scene);
    scene.log().Message("Savefile migrated");
}

} // namespace myrmica
