// Saving and loading the largest game state there is: a colony with every value set, the
// longest calendar and a long egg line. Beside it, the JSON library's own parse of the same
// text, the floor under our loader.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include <filesystem>
#include <string>

#include "core/EventManager.h"
#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "runtime/DataFolder.h"
#include "runtime/Scene.h"

namespace {

using myrmica::SaveLoad;

constexpr int kEggs = 60;
constexpr int kLongestYear = 18;

// A running game in its own data folder.
struct Game {
    Game() : data(rt::DataFolder::Open((std::filesystem::temp_directory_path() / "myrmica-bench-save").string(), {})) {
        scene.SetService(&data);
        scene.CreateObject("EventSystem").AddComponent<myrmica::EventManager>();
        colony = &scene.CreateObject("Colony").AddComponent<myrmica::PlayerColonyController>();
        logic = &scene.CreateObject("GameLogic").AddComponent<myrmica::GameLogic>();
        scene.RunPendingStarts();
    }
    void MakeLate() {
        myrmica::PlayerColony c = colony->Colony();
        c.workerAnts = 1234567;
        c.soldierAnts = 765432;
        c.foodCarbon = 2000000000;
        c.foodProtein = 1999999999;
        c.score = 123456789;
        c.yearCounter = 250;
        c.nestHealthFactor = 0.6;
        c.seasons.assign(kLongestYear, myrmica::Season::LateWinter);
        colony->SetPlayerColony(c);
        for (int i = 0; i < kEggs; ++i) logic->ShowAndAddEggs();
    }

    rt::DataFolder data;
    rt::Scene scene;
    myrmica::PlayerColonyController* colony = nullptr;
    myrmica::GameLogic* logic = nullptr;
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

// The whole save as the end of a turn does it: the backup link, the temporary file, its
// flush to the disk, the rename and the folder's flush.
void SaveToDisk(benchmark::State& state) {
    Game game;
    game.MakeLate();
    for (auto _ : state) SaveLoad::Save(game.scene);
}
BENCHMARK(SaveToDisk)->Unit(benchmark::kMicrosecond);

void ParseRecord(benchmark::State& state) {
    const std::string text = LateGameText();
    std::string problem;
    for (auto _ : state) {
        myrmica::SaveValues values;
        benchmark::DoNotOptimize(SaveLoad::ParseRecord(text, 0, values, problem));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseRecord)->Unit(benchmark::kMicrosecond);

// Reading the file, parsing it and putting it into a running game (its egg pictures too).
void LoadFromDisk(benchmark::State& state) {
    {
        Game writer;
        writer.MakeLate();
        SaveLoad::Save(writer.scene);
    }
    for (auto _ : state) {
        state.PauseTiming();
        Game game;
        state.ResumeTiming();
        benchmark::DoNotOptimize(SaveLoad::Load(game.scene));
    }
}
BENCHMARK(LoadFromDisk)->Unit(benchmark::kMicrosecond);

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

} // namespace
