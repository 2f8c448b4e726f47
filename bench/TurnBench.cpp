// The cost of one turn of a new colony with the whole map and nest in the scene: the colony's
// rules, the map turn over every tile, the nest's rooms and the figures brought in line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "sim/Command.h"
#include "sim/Driver.h"

namespace {

void NextTurn(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "myrmica-bench-turn";
    std::filesystem::create_directories(folder);
    myrmica::sim::DriverOptions options;
    options.dataDir = folder.string();
    std::ostringstream out, err;
    myrmica::sim::Driver driver(options, out, err);
    driver.Execute(myrmica::sim::Command::Parse("new-game workers=200 chd=100000 protein=100000", 1));
    rt::Scene& scene = driver.scene();
    auto* logic = myrmica::GameLogic::instance(scene);
    auto* colony = myrmica::PlayerColonyController::Instance(scene);
    for (auto _ : state) {
        logic->NextTurn();
        state.PauseTiming();
        // Keep the colony alive and in its first year so every turn does the same work.
        colony->SetTurn(1);
        colony->SetFoodCarbon(100000);
        colony->SetFoodProtein(100000);
        colony->SetNestHealth(100);
        colony->SetWorkerAnts(200);
        colony->SetDeadWorkerAnts(0);
        state.ResumeTiming();
    }
    state.counters["gameOver"] = logic->IsGameOver() ? 1 : 0;
    state.counters["logLines"] = static_cast<double>(scene.log().Entries().size());
}
BENCHMARK(NextTurn)->Unit(benchmark::kMicrosecond);

} // namespace
