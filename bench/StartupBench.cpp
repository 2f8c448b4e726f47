// Start-up costs that come before the first menu frame: the services (data folder, settings,
// the text table) and the two scenes up to the built main menu; and the game itself from its
// start to the main menu drawn in its window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#ifdef MYRMICA_BENCH_APP
#include "app/GameApp.h"
#endif

#include "runtime/Localization.h"
#include "runtime/Log.h"
#include "sim/Driver.h"

namespace {

std::filesystem::path BenchFolder() {
    auto folder = std::filesystem::temp_directory_path() / "myrmica-bench";
    std::filesystem::create_directories(folder);
    return folder;
}

void LoadTextTable(benchmark::State& state) {
    const auto file = std::filesystem::path(MYRMICA_SOURCE_DATA_DIR) / "localization.csv";
    for (auto _ : state) {
        rt::Localization table;
        rt::Log log;
        benchmark::DoNotOptimize(table.LoadFile(file, &log));
    }
}
BENCHMARK(LoadTextTable)->Unit(benchmark::kMicrosecond);

// The driver builds the services and runs the start-up scene's one-second wait (60 frames)
// until the game scene shows its menu.
void StartToMainMenu(benchmark::State& state) {
    myrmica::sim::DriverOptions options;
    options.dataDir = BenchFolder().string();
    for (auto _ : state) {
        std::ostringstream out, err;
        myrmica::sim::Driver driver(options, out, err);
        benchmark::DoNotOptimize(driver.scene());
    }
}
BENCHMARK(StartToMainMenu)->Unit(benchmark::kMillisecond);

#ifdef MYRMICA_BENCH_APP
// The game as started from a desktop, in SDL's window-less video driver with the software
// renderer and the silent sound driver, paced like its own loop, until the main menu is drawn.
// beyond_wait_ms: what that takes beyond the start-up scene's one-second wait; x_budget: its
// share of the 250 ms start-up may take beyond the wait.
void AppToDrawnMenu(benchmark::State& state) {
    using Clock = myrmica::app::GameApp::Clock;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    myrmica::app::AppOptions options;
    options.dataDir = BenchFolder().string();
    options.seed = 1;
    options.remoteSettings = "";
    double beyond = 0.0;
    for (auto _ : state) {
        const Clock::time_point started = Clock::now();
        myrmica::app::GameApp app(options, started);
        while (!app.mainMenuShownAfter() && app.Frame()) std::this_thread::sleep_for(std::chrono::milliseconds(16));
        if (!app.mainMenuShownAfter()) {
            state.SkipWithError("the game ended before its menu showed");
            break;
        }
        beyond += std::chrono::duration<double, std::milli>(*app.mainMenuShownAfter()).count() - 1000.0;
    }
    const double mean = beyond / static_cast<double>(state.iterations());
    state.counters["beyond_wait_ms"] = mean;
    state.counters["x_budget"] = mean / 250.0;
}
BENCHMARK(AppToDrawnMenu)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace
