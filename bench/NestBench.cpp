// A busy nest: the cost of one frame of the game scene with a thousand ants walking through
// a grown nest (their strolls, their trips between rooms, their facing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "core/PlayerColonyController.h"
#include "nest/Ant.h"
#include "nest/BuildingGridLogic.h"
#include "sim/Driver.h"
#include "ui/GUILink.h"

namespace {

using namespace myrmica;

void NestFrameWithAThousandAnts(benchmark::State& state) {
    sim::DriverOptions options;
    const auto folder = std::filesystem::temp_directory_path() / "myrmica-bench";
    std::filesystem::create_directories(folder);
    options.dataDir = folder.string();
    std::ostringstream out, err;
    sim::Driver driver(options, out, err);
    rt::Scene& scene = driver.scene();
    GUILink& link = *GUILink::instance(scene);
    link.mainMenu->SetActive(false);
    link.gameCanvas->SetActive(true);
    link.nestCamera->SetEnabled(true);

    BuildingGridLogic& grid = *BuildingGridLogic::instance(scene);
    for (const char* name : {"5 3", "7 3", "6 2", "4 3", "8 3", "5 2", "7 2", "6 1", "4 4", "8 4", "3 3", "9 3"}) {
        BuildCell cell;
        cell.name = name;
        cell.roomType = RoomType::workerbarracks;
        grid.ActivateCell(cell, true);
    }
    grid.BuildStartingRooms(true);
    PlayerColonyController& colony = *PlayerColonyController::Instance(scene);
    PlayerColony record = colony.Colony();
    record.workerAnts = 800;
    record.soldierAnts = 150;
    record.drones = 50;
    colony.SetPlayerColony(record);
    scene.FindObjectOfType<Ant>(true)->SyncAnts();
    // Past the first strolls, so that the figures are spread over the routes.
    for (int i = 0; i < 600; ++i) scene.Tick(1.f / 60.f);

    for (auto _ : state) scene.Tick(1.f / 60.f);
    state.counters["figures"] = static_cast<double>(scene.FindObjectOfType<Ant>(true)->antObjects.size());
}
BENCHMARK(NestFrameWithAThousandAnts)->Unit(benchmark::kMicrosecond);

} // namespace
