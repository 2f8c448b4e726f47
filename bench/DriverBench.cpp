// The headless driver playing on: "next-turn" and "end-turn" (which saves) as a script gives
// them, one command at a time through the driver's parser and control lookup, on a mid-game
// colony (year 3, half the map explored, 300 ants, 10 rooms) whose data folder is on a RAM
// disk (/dev/shm) when the machine has one. The counters give the turns a second of the game
// thread's CPU time and their ratio to the aim of 5,000, and the turns a second of wall time
// (the saves' writes wait for nothing else but the game's thread waits for them at the end of
// each command, so on a loaded machine this one says more of the machine than of the game).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "LateGame.h"

namespace {

using namespace benchsupport;

constexpr double kAimTurnsPerSecond = 5000.0;

std::string RamDiskFolder() {
    const std::filesystem::path shm = "/dev/shm";
    std::error_code ec;
    return std::filesystem::is_directory(shm, ec) ? "/dev/shm/myrmica-bench-driver" : "myrmica-bench-driver";
}

void DriverTurns(benchmark::State& state) {
    LateGameSize size;
    size.ants = 300;
    size.exploredEvery = 2;
    size.rooms = 10;
    size.year = 3;
    LateGame game(size, RamDiskFolder());
    const sim::Command next = sim::Command::Parse("next-turn", 1);
    const sim::Command end = sim::Command::Parse("end-turn", 2);
    double spent = 0.0, wall = 0.0;
    int turns = 0;
    for (auto _ : state) {
        const int year = game.colony().YearCounter();
        const double start = ThreadSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        game.driver().Execute(next);
        game.driver().Execute(end);
        spent += ThreadSeconds() - start;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        ++turns;
        state.PauseTiming();
        game.KeepGoing(year);
        state.ResumeTiming();
        if (game.logic().IsGameOver() || game.driver().HadProblems()) {
            state.SkipWithError(("the colony died or the driver refused: " + game.Refusals()).c_str());
            break;
        }
    }
    const double perSecond = spent > 0.0 ? turns / spent : 0.0;
    state.counters["turns_per_s"] = perSecond;
    state.counters["x_aim"] = perSecond / kAimTurnsPerSecond;
    state.counters["wall_turns_per_s"] = wall > 0.0 ? turns / wall : 0.0;
    state.counters["ram_disk"] = game.folder().string().find("/dev/shm") != std::string::npos ? 1 : 0;
}
BENCHMARK(DriverTurns)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
