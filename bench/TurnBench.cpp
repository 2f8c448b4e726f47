// The cost of the next-turn control. LateGameTurn is what a player of ten years meets: the
// late game of LateGame.h played on turn after turn through the seasons, winter and the
// year's end included, with frames of the game scene passing between the turns as they do in
// the app. Only the turn itself is timed, in CPU time of the game's thread, in two parts: the
// settings store's flush the turn begins with (a file write while it is done on this thread)
// and the rest of the turn. The counters give the medians and their ratio to the budget of 1 %
// of a 60 Hz frame (167 µs); the sizes (ants, explored tiles) show how the turn grows.
// LateGameRivals plays the same game without rivals and with five rivals and their daughters
// side by side, turn for turn, and times the rivals' own step inside the turn (budget 50 µs),
// with the figures walking on the map and without them.
// RivalForagerFigures shows a rival forager party walking to its tile, as a trip does.
// NewColonyTurn is a new colony of 200 workers in its first year.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "LateGame.h"
#include "core/StatsHandler.h"
#include "core/Turn.h"
#include "map/GridBuilder.h"
#include "map/MapFigures.h"
#include "map/Tile.h"
#include "rivals/AIController.h"
#include "runtime/Component.h"
#include "runtime/SceneObject.h"

namespace {

using namespace benchsupport;

constexpr double kTurnBudgetSeconds = 1.0 / 60.0 / 100.0;
constexpr double kRivalStepBudgetSeconds = 50e-6;

// The turns of one game: the flush, the rest of the turn, and both together.
struct TurnTimes {
    std::vector<double> flush, rest, whole;
    int yearEnds = 0;
    int winterTurns = 0;
};

// One turn as the player plays it, then the frames of the end-of-turn panel. The settings
// store is flushed first, timed on its own, so that the turn's own flush finds nothing to
// write: the same work in the same order, with the write told apart. False when the colony died.
bool PlayTurn(LateGame& game, TurnTimes& times) {
    const int year = game.colony().YearCounter();
    times.winterTurns += Turn::IsItWinter(game.scene()) ? 1 : 0;
    const double start = ThreadSeconds();
    StatsHandler::Save(game.scene());
    const double flushed = ThreadSeconds();
    game.logic().NextTurn();
    const double end = ThreadSeconds();
    times.flush.push_back(flushed - start);
    times.rest.push_back(end - flushed);
    times.whole.push_back(end - start);
    // The end-of-turn panel shows for a few frames before the player goes on.
    game.driver().AdvanceFrames(3);
    if (game.logic().IsGameOver()) return false;
    if (game.KeepGoing(year)) ++times.yearEnds;
    return true;
}

void LateGameTurn(benchmark::State& state) {
    LateGameSize size;
    size.ants = static_cast<int>(state.range(0));
    size.exploredEvery = static_cast<int>(state.range(1));
    LateGame game(size);
    TurnTimes times;
    for (auto _ : state) {
        if (!PlayTurn(game, times)) state.SkipWithError("the colony died");
        state.SetIterationTime(times.whole.back());
    }
    const double whole = Median(times.whole);
    const double rest = Median(times.rest);
    state.counters["median_us"] = whole * 1e6;
    state.counters["x_budget"] = whole / kTurnBudgetSeconds;
    state.counters["no_flush_us"] = rest * 1e6;
    state.counters["x_budget_no_flush"] = rest / kTurnBudgetSeconds;
    state.counters["flush_us"] = Median(times.flush) * 1e6;
    state.counters["year_ends"] = times.yearEnds;
    state.counters["winter_turns"] = times.winterTurns;
}
// ants, one tile explored in every N; 60 turns are four years or more.
BENCHMARK(LateGameTurn)
    ->ArgNames({"ants", "explored_1_in"})
    ->Args({1000, 1})
    ->Args({250, 1})
    ->Args({4000, 1})
    ->Args({1000, 4})
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);

// Stands in the scene for the rival controller and times each of its turns.
class TimedRivals : public rt::Component, public myrmica::RivalColonies {
public:
    TimedRivals(myrmica::RivalColonies& rivals, std::vector<double>& steps) : rivals_(rivals), steps_(steps) {}
    void InitializeAI(int amount) override { rivals_.InitializeAI(amount); }
    void AITurn() override {
        const double start = ThreadSeconds();
        rivals_.AITurn();
        steps_.push_back(ThreadSeconds() - start);
    }
    void AddPlayerDroneColony() override { rivals_.AddPlayerDroneColony(); }

private:
    myrmica::RivalColonies& rivals_;
    std::vector<double>& steps_;
};

// Each turn of the rivals timed on its own; false without rivals.
bool TimeRivals(LateGame& game, std::vector<double>& steps) {
    myrmica::AIController* controller = myrmica::AIController::instance(game.scene());
    if (!controller) return false;
    auto& timer = game.scene().CreateObject("TimedRivals").AddComponent<TimedRivals>(*controller, steps);
    game.logic().rivals.Set(&timer);
    return true;
}

// The third game is the second at the lowest graphics quality, where no figure walks on the
// map: the difference is what the rival foragers' figures cost.
void LateGameRivals(benchmark::State& state) {
    LateGame alone(LateGameSize{}, "myrmica-bench-late-alone");
    LateGameSize withRivals;
    withRivals.rivals = 5;
    LateGame rivalled(withRivals, "myrmica-bench-late-rivals");
    LateGame plain(withRivals, "myrmica-bench-late-rivals-plain");
    if (auto* figures = myrmica::GridBuilder::instance(plain.scene())->gameObject().GetComponent<myrmica::MapFigures>())
        figures->qualityLevel = 0;
    std::vector<double> steps, plainSteps;
    if (!TimeRivals(rivalled, steps) || !TimeRivals(plain, plainSteps)) {
        state.SkipWithError("no rival controller");
        return;
    }
    TurnTimes aloneTimes, rivalTimes, plainTimes;
    for (auto _ : state) {
        if (!PlayTurn(alone, aloneTimes) || !PlayTurn(rivalled, rivalTimes) || !PlayTurn(plain, plainTimes))
            state.SkipWithError("a colony died");
        state.SetIterationTime(rivalTimes.whole.back());
    }
    const double without = Median(aloneTimes.rest);
    const double with = Median(rivalTimes.rest);
    const double step = Median(steps);
    state.counters["alone_us"] = without * 1e6;
    state.counters["rivals_us"] = with * 1e6;
    state.counters["x_alone"] = with / without;
    state.counters["x_budget"] = with / kTurnBudgetSeconds;
    state.counters["step_us"] = step * 1e6;
    state.counters["x_step_budget"] = step / kRivalStepBudgetSeconds;
    state.counters["step_no_figures_us"] = Median(plainSteps) * 1e6;
    state.counters["colonies"] = static_cast<double>(myrmica::AIController::instance(rivalled.scene())->ActiveAIs().size());
}
// Turns without the settings flush, which the games share; 60 turns are four years or more.
BENCHMARK(LateGameRivals)->UseManualTime()->Iterations(60)->Unit(benchmark::kMicrosecond);

void RivalForagerFigures(benchmark::State& state) {
    LateGameSize size;
    size.rivals = 5;
    LateGame game(size, "myrmica-bench-late-foragers");
    myrmica::AIController* controller = myrmica::AIController::instance(game.scene());
    myrmica::GridBuilder* grid = myrmica::GridBuilder::instance(game.scene());
    if (!controller || !grid || controller->ActiveAIs().empty()) {
        state.SkipWithError("no rivals on the map");
        return;
    }
    // A tile beside the first colony's nest and one across the map: the short and the long walk.
    const myrmica::AI& colony = controller->ActiveAIs().front();
    std::vector<myrmica::Tile*> tiles;
    for (int column : {colony.x + 1, colony.x > grid->cols / 2 ? 0 : grid->cols - 1})
        if (column >= 0 && column < grid->cols)
            if (myrmica::Tile* tile = grid->TileAt(static_cast<std::size_t>(colony.y * grid->cols + column))) tiles.push_back(tile);
    for (myrmica::Tile* tile : tiles) tile->AddAIToTile(colony.id, colony.colorIndex, colony.AIDifficulty(), 15);
    std::size_t next = 0;
    for (auto _ : state) {
        // Shown again, a party replaces the one walking, as after a load.
        myrmica::Tile& tile = *tiles[next++ % tiles.size()];
        tile.SetAIWorkersOnTile(tile.AIWorkersOnTile());
        state.PauseTiming();
        game.driver().AdvanceFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(RivalForagerFigures)->Unit(benchmark::kMicrosecond);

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
