#pragma once
// The colony core (with the stand-ins of tests/core) playing in a real data folder, with the
// analytics events recorded, and the whole game scene, for the tests of the saved game.
#include <filesystem>
#include <string>
#include <vector>

#include "core/CoreWorld.h"
#include "map/GridBuilder.h"
#include "map/HexGrid.h"
#include "map/MapTemplates.h"
#include "map/Tile.h"
#include "nest/BuildLogic.h"
#include "nest/BuildingGridLogic.h"
#include "persistence/SaveLoad.h"
#include "runtime/DataFolder.h"
#include "runtime/MemorySettingsStore.h"
#include "runtime/analytics/MemoryAnalyticsSink.h"
#include "scene/GameScene.h"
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

// The game scene as the game builds it (every controller, the map, the nest, the screens),
// over a data folder, on its main menu.
struct GameSceneWorld {
    explicit GameSceneWorld(const std::filesystem::path& dataDir) : data(rt::DataFolder::Open(dataDir.string(), {})) {
        scene.SetService(&data);
        scene.SetService<rt::SettingsStore>(&settings);
        BuildGameScene(scene);
        scene.Tick(1.f / 60);
    }

    PlayerColonyController& colony() { return *PlayerColonyController::Instance(scene); }
    GameLogic& logic() { return *GameLogic::instance(scene); }
    GridBuilder& map() { return *GridBuilder::instance(scene); }
    BuildLogic& rooms() { return *BuildLogic::instance(scene); }
    BuildingGridLogic& nest() { return *BuildingGridLogic::instance(scene); }

    std::vector<std::string> Errors() {
        std::vector<std::string> texts;
        for (const auto& e : scene.log().Entries())
            if (e.level == rt::LogLevel::Error || e.level == rt::LogLevel::Exception) texts.push_back(e.text);
        return texts;
    }

    // Declared before the scene, which uses them until it is torn down.
    rt::MemorySettingsStore settings;
    rt::DataFolder data;
    rt::Scene scene;
};

// Every field the save restores set away from its constructor value.
inline void SetEveryStoredField(PlayerColonyController& colony, GameLogic& logic) {
    PlayerColony c = colony.Colony();
    std::int32_t n = 101;
    // clang-format off
    for (std::int32_t* field : {&c.larva, &c.eggs, &c.workerAnts, &c.soldierAnts, &c.workerMax, &c.soldierMax, &c.foodProtein,
                            &c.foodCarbon, &c.proteinMax, &c.carbonMax, &c.constructionMaterial, &c.constructionMaterialMax,
                            &c.deadWorkerAnts, &c.deadSoldierAnts, &c.deadAnts, &c.lice, &c.mushroom, &c.nestHealth,
                            &c.totaldead, &c.soldierStrength, &c.carbonLastTurn, &c.turn, &c.yearCounter, &c.getAntsCounter,
                            &c.getCHDCounter, &c.getProtCounter, &c.getMatCounter, &c.droneStages, &c.score, &c.drones,
                            &c.aiStartCount})
        *field = n++;
    // clang-format on
    c.nestHealth = 55;
    c.turn = 2; // within the calendar below
    for (bool* flag : {&c.isItWinter, &c.dronesLeaving, &c.NM_repair, &c.NM_remove, &c.NM_expand, &c.NM_hibernate, &c.scoutRoom})
        *flag = true;
    c.nestHealthFactor = 0.6;
    c.seasons = {Season::LateWinter, Season::EarlySpring, Season::Summer, Season::Summer};
    colony.SetPlayerColony(c);
    for (const int turns : {1, 5, 3}) {
        logic.ShowAndAddEggs();
        logic.eggLine.back().turnsUntilFinished = turns;
    }
    logic.gameWon = true;
    *logic.EventData = EventPanelData{11, 12, 13, 14, false, 15};
}
inline void SetEveryStoredField(CoreWorld& w) { SetEveryStoredField(w.colony, w.logic); }

// Every tile's record with its fields away from their constructor values (the numbers differ
// from tile to tile), in states the map's rebuild after a load keeps as they are: the home
// tile stays home, and the marker of a scouted tile lasts only while the tile is hidden
// (Forbidden, rows away from home), so those tiles keep the constructor's state. The biome stays
// the one the new map drew.
inline void SetEveryStoredTileField(GridBuilder& map) {
    constexpr TileState kStates[] = {TileState::HasFood,  TileState::HasEnemy, TileState::Harvesting,
                                     TileState::Fighting, TileState::Depleted, TileState::HasLost};
    for (std::size_t i = 0; i < map.cellList.size(); ++i) {
        Tile& tile = *map.TileAt(i);
        TileContent c = tile.Content();
        const auto n = static_cast<std::int32_t>(i);
        c.chd = 100 + n;
        c.material = 200 + n;
        c.tileContentName = "Honey";
        c.tileText = "Tile " + std::to_string(i);
        c.contentFallback = "Fruits";
        c.proteine = 300 + n;
        c.tileEnemyDifficulty = 2 + n % 5;
        c.tileEnemyCount = 3 + n % 4;
        for (bool* flag : {&c.tileHasEnemy, &c.tileHasLice, &c.tileHasMushroom, &c.liberated, &c.isDone, &c.isEmpty, &c.protectedByOutpost,
                           &c.outpostWasUpgraded, &c.harvesting})
            *flag = true;
        c.chanceOfWinning = 1 + n % 99;
        c.randomFactor = n % 10;
        c.workersOnTile = 1 + n % 7;
        c.soldiersOnTile = 1 + n % 3;
        // Rival foragers on a few tiles, as a game has them: of the three colonies the game
        // starts with (ids 1000 to 1002).
        if (n % 16 == 3) {
            c.tileHasAIAnts = true;
            c.aiHarvest = true;
            c.aiID = 1000 + n % 3;
            c.aiWorkersOnTile = 2 + n % 5;
            c.aiSoldiersOnTile = 1 + n % 6;
            c.aiColor = n % 5;
        }
        c.aiFightTimer = 2 + n % 3;
        const bool hidden = n % 8 == 7 && n / HexGrid::Columns < HexGrid::HomeRow - 2;
        if (c.tileState != TileState::Home) c.tileState = hidden ? TileState::Forbidden : kStates[i % std::size(kStates)];
        c.scouted = hidden ? 1 : 0;
        c.outpostConstructionTimer = n % 3;
        c.op_chdHarvestLvl = 4;
        c.op_protHarvestLvl = 5;
        c.op_matHarvestLvl = 6;
        c.op_Protlvl = 2;
        c.op_CHDlvl = 3;
        c.op_Matlvl = 4;
        c.op_NhMalus = n % 4;
        c.op_scouting = 2;
        c.op_maxStorage = 150 + n;
        c.winterstate = i % 2 ? WinterState::Winter : WinterState::Freezing;
        c.expectedContent = {1 + n % 9, 2, 3, 4, 5, 6};
        tile.SetContent(std::move(c));
    }
}

// A grown nest: placed rooms and an obstacle away from the starting rooms (and from the
// obstacles a new nest may draw beside them), a finished construction and one still running whose record has every field away from its
// constructor value. (A placed cell's record is made by the placing, which sets isObstacle or isActive and never keeps turns; the
// construction records are stored as they are.)
inline void SetEveryStoredNestField(BuildLogic& rooms, BuildingGridLogic& nest) {
    for (auto [name, kind] : {std::pair{"2 1", RoomType::nursery}, std::pair{"3 1", RoomType::licefarm},
                              std::pair{"2 2", RoomType::workerbarracks}, std::pair{"10 0", RoomType::obstacle}}) {
        BuildCell cell;
        cell.name = name;
        cell.roomType = kind;
        nest.ActivateCell(cell, true);
    }
    BuildCell finished;
    finished.roomType = RoomType::nursery;
    finished.name = "2 1";
    BuildCell running;
    running.isObstacle = true;
    running.roomType = RoomType::scouts;
    running.turnsUntilFinished = 4;
    running.isActive = true;
    running.name = "3 2";
    rooms.RestoreConstructions(7, {finished, running});
}

} // namespace myrmica::testing
