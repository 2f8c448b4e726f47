// Saving and loading the largest game state there is, in the game scene: every map tile
// explored with its content, a nest whose every cell holds a room, a colony with every value
// set, the longest calendar and a long egg line. Beside it, the JSON library's own parse of the
// same text, the floor under our loader. The file's size is the counter file_bytes.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <simdjson.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "map/GridBuilder.h"
#include "map/Tile.h"
#include "nest/BuildLogic.h"
#include "nest/BuildingGridLogic.h"
#include "nest/NestHelper.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "runtime/DataFolder.h"
#include "runtime/MemorySettingsStore.h"
#include "runtime/Scene.h"
#include "scene/GameScene.h"

namespace {

using namespace myrmica;

constexpr int kEggs = 60;
constexpr int kLongestYear = 18;

std::filesystem::path BenchFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "myrmica-bench-save";
    std::filesystem::create_directories(folder);
    return folder;
}

// The game scene on its main menu, saving into its own data folder.
struct Game {
    Game() : data(rt::DataFolder::Open(BenchFolder().string(), {})) {
        scene.SetService(&data);
        scene.SetService<rt::SettingsStore>(&settings);
        BuildGameScene(scene);
        scene.Tick(1.f / 60);
    }

    // A new game grown late: the colony at its largest, every tile explored, every nest cell
    // built on, constructions running.
    void MakeLate() {
        GameLogic& logic = *GameLogic::instance(scene);
        logic.StartGame(false);
        PlayerColonyController& colony = *PlayerColonyController::Instance(scene);
        PlayerColony c = colony.Colony();
        c.workerAnts = 1234567;
        c.soldierAnts = 765432;
        c.foodCarbon = 20000000;
        c.foodProtein = 19999999;
        c.score = 12345678;
        c.yearCounter = 250;
        c.nestHealthFactor = 0.6;
        c.seasons.assign(kLongestYear, Season::Summer);
        colony.SetPlayerColony(c);
        for (int i = 0; i < kEggs; ++i) logic.ShowAndAddEggs();

        GridBuilder& map = *GridBuilder::instance(scene);
        for (std::size_t i = 0; i < map.cellList.size(); ++i) {
            Tile& tile = *map.TileAt(i);
            TileContent t = tile.Content();
            if (t.tileState != TileState::Home) t.tileState = t.tileHasEnemy ? TileState::HasEnemy : TileState::HasFood;
            t.tileText = t.tileContentName;
            t.workersOnTile = static_cast<std::int32_t>(i % 40);
            t.chanceOfWinning = 55;
            t.randomFactor = static_cast<std::int32_t>(i % 10);
            t.scouted = 0;
            tile.SetContent(std::move(t));
        }

        BuildingGridLogic& nest = *BuildingGridLogic::instance(scene);
        BuildLogic& rooms = *BuildLogic::instance(scene);
        std::vector<BuildCell> constructions;
        const RoomType kinds[] = {RoomType::workerbarracks, RoomType::soldierbarracks, RoomType::nursery,    RoomType::licefarm,
                                  RoomType::mushroomfarm,   RoomType::materialstorage, RoomType::foodstorage};
        int n = 0;
        for (int y = 0; y < NestHelper::kRows; ++y)
            for (int x = 0; x < NestHelper::kColumns; ++x) {
                BuildCell cell;
                cell.name = NestHelper::CellName(x, y);
                if (std::any_of(nest.MBs.begin(), nest.MBs.end(), [&](const BuildCell& b) { return b.name == cell.name; })) continue;
                cell.roomType = kinds[n++ % std::size(kinds)];
                // The last few cells are still being built.
                cell.turnsUntilFinished = y == NestHelper::kRows - 1 && x >= NestHelper::kColumns - 4 ? 5 : 0;
                if (cell.turnsUntilFinished == 0) nest.ActivateCell(cell, true);
                constructions.push_back(cell);
            }
        rooms.RestoreConstructions(static_cast<std::int32_t>(constructions.size()), constructions);
    }

    rt::MemorySettingsStore settings;
    rt::DataFolder data;
    rt::Scene scene;
};

std::string LateGameText() {
    Game game;
    game.MakeLate();
    return SaveLoad::RecordJson(game.scene);
}

void SaveRecordToText(benchmark::State& state) {
    Game game;
    game.MakeLate();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = SaveLoad::RecordJson(game.scene);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveRecordToText)->Unit(benchmark::kMicrosecond);

// The whole save as the end of a turn does it: the record, the backup link, the temporary
// file, its flush to the disk, the rename and the folder's flush.
void SaveToDisk(benchmark::State& state) {
    Game game;
    game.MakeLate();
    for (auto _ : state) SaveLoad::Save(game.scene);
}
BENCHMARK(SaveToDisk)->Unit(benchmark::kMicrosecond);

// The text into a record: the parse, the reading rules and the checks.
void ParseRecord(benchmark::State& state) {
    const std::string text = LateGameText();
    const std::size_t tiles = [] {
        Game game;
        return SaveLoad::MapTiles(game.scene);
    }();
    std::string problem;
    for (auto _ : state) {
        SaveValues values;
        if (!SaveLoad::ParseRecord(text, tiles, values, problem)) state.SkipWithError(problem.c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseRecord)->Unit(benchmark::kMicrosecond);

// The load-game control without the game start: reading the file, parsing it and putting it
// into a fresh game scene (colony, egg pictures, construction sites, placed rooms, tiles).
void LoadFromDisk(benchmark::State& state) {
    {
        Game writer;
        writer.MakeLate();
        SaveLoad::Save(writer.scene);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        state.ResumeTiming();
        if (!SaveLoad::Load(game->scene)) state.SkipWithError("the save did not load");
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadFromDisk)->Unit(benchmark::kMicrosecond);

// The whole load-game control: the load and the game start that rebuilds the map, the nest
// and the ants from it.
void LoadAndStartGame(benchmark::State& state) {
    {
        Game writer;
        writer.MakeLate();
        SaveLoad::Save(writer.scene);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        state.ResumeTiming();
        GameLogic::instance(game->scene)->StartGame(true);
        state.PauseTiming();
        if (PlayerColonyController::Instance(game->scene)->Score() != 12345678) state.SkipWithError("the save did not load");
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadAndStartGame)->Unit(benchmark::kMicrosecond);

void RawLibraryParse(benchmark::State& state) {
    const std::string text = LateGameText();
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(document.HasParseError());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(RawLibraryParse)->Unit(benchmark::kMicrosecond);

// The parser the game reads with, on its own: the whole document parsed and checked into the
// library's own tree, the parser kept between texts as ours is.
void RawSimdjsonParse(benchmark::State& state) {
    const simdjson::padded_string text(LateGameText());
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(text).get(root)) state.SkipWithError("the text does not parse");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(RawSimdjsonParse)->Unit(benchmark::kMicrosecond);

// The other library's writer, from its own tree of the same text: the floor under our writer.
void RawLibraryWrite(benchmark::State& state) {
    const std::string text = LateGameText();
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    std::size_t bytes = 0;
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        bytes = buffer.GetSize();
        benchmark::DoNotOptimize(buffer.GetString());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(RawLibraryWrite)->Unit(benchmark::kMicrosecond);

} // namespace
