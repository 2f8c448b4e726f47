// A busy nest: the cost of one frame of the game scene with a thousand ants walking through
// a grown nest (their strolls, their trips between rooms, their facing), and of turning that
// frame into the list of shapes and pictures the window draws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#ifdef MYRMICA_BENCH_DRAWING
#include "app/DrawList.h"
#include "app/DrawListBuilder.h"
#include "app/PictureMetrics.h"
#endif

#include "core/PlayerColonyController.h"
#include "nest/Ant.h"
#include "nest/BuildingGridLogic.h"
#include "sim/Driver.h"
#include "ui/GUILink.h"

namespace {

using namespace myrmica;

// The game scene showing a grown nest of 14 rooms with 800 workers, 150 soldiers and 50
// drones on their ways.
class BusyNest {
public:
    BusyNest() {
        sim::DriverOptions options;
        const auto folder = std::filesystem::temp_directory_path() / "myrmica-bench";
        std::filesystem::create_directories(folder);
        options.dataDir = folder.string();
        driver_ = std::make_unique<sim::Driver>(options, out_, err_);
        std::istringstream start("new-game\ncall TutorialClosed\n");
        driver_->Run(start);
        Grow(driver_->scene());
    }
    rt::Scene& scene() { return driver_->scene(); }

private:
    static void Grow(rt::Scene& scene);

    std::ostringstream out_, err_;
    std::unique_ptr<sim::Driver> driver_;
};

void BusyNest::Grow(rt::Scene& scene) {
    BuildingGridLogic& grid = *BuildingGridLogic::instance(scene);
    for (const char* name : {"5 3", "7 3", "6 2", "4 3", "8 3", "5 2", "7 2", "6 1", "4 4", "8 4", "3 3", "9 3"}) {
        // The new game's obstacles stay where they fell.
        if (std::any_of(grid.MBs.begin(), grid.MBs.end(), [&](const BuildCell& placed) { return placed.name == name; })) continue;
        BuildCell cell;
        cell.name = name;
        cell.roomType = RoomType::workerbarracks;
        grid.ActivateCell(cell, true);
    }
    PlayerColonyController& colony = *PlayerColonyController::Instance(scene);
    PlayerColony record = colony.Colony();
    record.workerAnts = 800;
    record.soldierAnts = 150;
    record.drones = 50;
    colony.SetPlayerColony(record);
    scene.FindObjectOfType<Ant>(true)->SyncAnts();
    // Past the first strolls, so that the figures are spread over the routes.
    for (int i = 0; i < 600; ++i) scene.Tick(1.f / 60.f);
}

void NestFrameWithAThousandAnts(benchmark::State& state) {
    BusyNest nest;
    rt::Scene& scene = nest.scene();
    if (!GUILink::instance(scene)->nestCamera->IsActiveAndEnabled()) state.SkipWithError("the nest is not on screen");
    for (auto _ : state) scene.Tick(1.f / 60.f);
    state.counters["figures"] = static_cast<double>(scene.FindObjectOfType<Ant>(true)->antObjects.size());
}
BENCHMARK(NestFrameWithAThousandAnts)->Unit(benchmark::kMicrosecond);

#ifdef MYRMICA_BENCH_DRAWING
class SquarePictures : public app::PictureMetrics {
public:
    float Aspect(const rt::Picture&) override { return 1.f; }
};

// What the window's thread does before the graphics card gets the frame: walk the scene and
// project every sprite, text and interface element into a draw list (1920 x 1080).
void NestDrawListWithAThousandAnts(benchmark::State& state) {
    BusyNest nest;
    if (!GUILink::instance(nest.scene())->nestCamera->IsActiveAndEnabled()) state.SkipWithError("the nest is not on screen");
    SquarePictures pictures;
    app::DrawListBuilder builder(pictures);
    app::DrawList list;
    for (auto _ : state) {
        builder.Build(nest.scene(), {1920.f, 1080.f}, list);
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
}
BENCHMARK(NestDrawListWithAThousandAnts)->Unit(benchmark::kMicrosecond);
#endif

} // namespace
