// Start-up costs that come before the first menu frame: the services (data folder, settings,
// the text table) and the two scenes up to the built main menu.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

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

} // namespace
