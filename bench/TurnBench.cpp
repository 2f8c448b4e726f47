// The cost of the next-turn control. LateGameTurn is what a player of ten years meets: the
// late game of LateGame.h played on turn after turn through the seasons, winter and the
// year's end included, with frames of the game scene passing between the turns as they do in
// the app. Only the turn itself is timed, in CPU time of the game's thread. The counters give
// the median turn and its ratio to the budget of 1 % of a 60 Hz frame (167 µs); the sizes
// (ants, explored tiles, rivals) show how the turn grows.
// NewColonyTurn is a new colony of 200 workers in its first year.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "LateGame.h"
#include "core/Turn.h"

namespace {

using namespace benchsupport;

constexpr double kTurnBudgetSeconds = 1.0 / 60.0 / 100.0;

void LateGameTurn(benchmark::State& state) {
    LateGameSize size;
    size.ants = static_cast<int>(state.range(0));
    size.exploredEvery = static_cast<int>(state.range(1));
    size.rivals = static_cast<int>(state.range(2));
    LateGame game(size);
    std::vector<double> turns;
    int yearEnds = 0;
    int winterTurns = 0;
    for (auto _ : state) {
        const int year = game.colony().YearCounter();
        winterTurns += Turn::IsItWinter(game.scene()) ? 1 : 0;
        const double start = ThreadSeconds();
        game.logic().NextTurn();
        const double spent = ThreadSeconds() - start;
        state.SetIterationTime(spent);
        turns.push_back(spent);
        // The end-of-turn panel shows for a few frames before the player goes on.
        game.driver().AdvanceFrames(3);
        if (game.logic().IsGameOver()) state.SkipWithError("the colony died");
        if (game.KeepGoing(year)) ++yearEnds;
    }
    const double median = Median(turns);
    state.counters["median_us"] = median * 1e6;
    state.counters["x_budget"] = median / kTurnBudgetSeconds;
    state.counters["year_ends"] = yearEnds;
    state.counters["winter_turns"] = winterTurns;
}
// ants, one tile explored in every N, rivals; 60 turns are four years or more.
BENCHMARK(LateGameTurn)
    ->ArgNames({"ants", "explored_1_in", "rivals"})
    ->Args({1000, 1, 0})
    ->Args({250, 1, 0})
    ->Args({4000, 1, 0})
    ->Args({1000, 4, 0})
    ->Args({1000, 1, 4})
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);

void NewColonyTurn(benchmark::State& state) {
    const auto folder = BenchFolder("myrmica-bench-turn");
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
}
BENCHMARK(NewColonyTurn)->Unit(benchmark::kMicrosecond);

} // namespace
