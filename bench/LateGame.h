#pragma once
// A late game, as a player who has played ten years meets it: year 10, every tile of the map
// explored, a thousand ants (800 workers, 150 soldiers, 50 drones) and 20 rooms, in the game
// scene of the headless driver; with rivals, each colony has grown and founded its daughter.
// The benchmarks of the turn, the save and the load share it.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "map/GridBuilder.h"
#include "map/Tile.h"
#include "nest/Ant.h"
#include "nest/BuildingGridLogic.h"
#include "nest/NestHelper.h"
#include "rivals/AIController.h"
#include "sim/Command.h"
#include "sim/Driver.h"

namespace benchsupport {

using namespace myrmica;

// The CPU time this thread has used, in seconds: the machine is shared, so wall time says
// little about what the game costs.
inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// A fresh folder: `name` under the temporary folder, or that path when it is absolute.
inline std::filesystem::path BenchFolder(const std::string& name) {
    const std::filesystem::path given(name);
    const auto folder = given.is_absolute() ? given : std::filesystem::temp_directory_path() / given;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

struct LateGameSize {
    int ants = 1000;
    // Out of every `exploredEvery` tiles one is explored (1: all of them).
    int exploredEvery = 1;
    int rooms = 20;
    // Rival colonies placed by the new-game panel; each founds one daughter colony.
    int rivals = 0;
    int year = 10;
};

class LateGame {
public:
    explicit LateGame(LateGameSize size = {}, const std::string& folderName = "myrmica-bench-late")
        : size_(size), folder_(BenchFolder(folderName)) {
        // A player of ten years has seen every tutorial.
        std::ofstream(folder_ / "settings.json")
            << R"({"int":{"build":0,"dead":0,"drones":0,"eggs":0,"empty":0,"enemy":0,"food":0,"harvest":0,)"
            << R"("health":0,"overflow":0,"saving":0,"scout":0,"start":0,"winternew":0}})";
        sim::DriverOptions options;
        options.dataDir = folder_.string();
        options.seed = 10;
        driver_ = std::make_unique<sim::Driver>(options, out_, err_);
        std::istringstream start("new-game workers=40 chd=400 protein=400 material=400 rivals=" + std::to_string(size.rivals));
        driver_->Run(start);
        BuildRooms();
        FoundDaughters();
        Restock();
        Explore();
        scene().FindObjectOfType<Ant>(true)->SyncAnts();
        // The figures spread over their routes.
        driver_->AdvanceFrames(120);
    }

    sim::Driver& driver() { return *driver_; }
    rt::Scene& scene() { return driver_->scene(); }
    const std::filesystem::path& folder() const { return folder_; }
    // What the driver said about refused lines.
    std::string Refusals() const { return err_.str(); }
    GameLogic& logic() { return *GameLogic::instance(scene()); }
    PlayerColonyController& colony() { return *PlayerColonyController::Instance(scene()); }

    // After a turn: the colony back at its size and its stores full, and each rival colony at
    // its size with a store short enough to send its foragers out, so that turn after turn the
    // same game plays on through the seasons; after a year's end the map is explored again.
    // Returns whether the year ended.
    bool KeepGoing(int yearBefore) {
        Restock();
        const bool yearEnded = colony().YearCounter() != yearBefore;
        if (yearEnded) Explore();
        return yearEnded;
    }

private:
    void BuildRooms() {
        BuildingGridLogic& grid = *BuildingGridLogic::instance(scene());
        const RoomType kinds[] = {RoomType::workerbarracks,  RoomType::soldierbarracks, RoomType::foodstorage,
                                  RoomType::materialstorage, RoomType::nursery,         RoomType::licefarm,
                                  RoomType::mushroomfarm,    RoomType::dronebarracks,   RoomType::cemetery};
        int kind = 0;
        for (int y = 0; y < NestHelper::kRows && static_cast<int>(grid.MBs.size()) < size_.rooms; ++y)
            for (int x = 0; x < NestHelper::kColumns && static_cast<int>(grid.MBs.size()) < size_.rooms; ++x) {
                BuildCell cell;
                cell.name = NestHelper::CellName(x, y);
                if (std::any_of(grid.MBs.begin(), grid.MBs.end(), [&](const BuildCell& b) { return b.name == cell.name; })) continue;
                cell.roomType = kinds[kind++ % std::size(kinds)];
                grid.ActivateCell(cell, true);
            }
    }

    void Restock() {
        PlayerColonyController& c = colony();
        PlayerColony record = c.Colony();
        const int soldiers = size_.ants * 3 / 20;
        const int drones = size_.ants / 20;
        record.workerAnts = size_.ants - soldiers - drones;
        record.soldierAnts = soldiers;
        record.drones = drones;
        record.workerMax = size_.ants * 2;
        record.soldierMax = size_.ants;
        record.carbonMax = 1000000;
        record.proteinMax = 1000000;
        record.constructionMaterialMax = 100000;
        record.foodCarbon = 500000;
        record.foodProtein = 500000;
        record.constructionMaterial = 50000;
        record.nestHealth = 100;
        record.nestHealthFactor = 1.0;
        record.deadWorkerAnts = 0;
        record.deadSoldierAnts = 0;
        record.deadAnts = 0;
        if (record.yearCounter < size_.year) record.yearCounter = size_.year;
        record.NM_hibernate = false;
        c.SetPlayerColony(std::move(record));
        if (AIController* rivals = AIController::instance(scene()))
            for (AI& rival : rivals->ActiveAIs()) GrownRival(rival);
    }

    // A colony of ten years: 250 workers and 60 soldiers, 150 and 40 of them at home, and less
    // carbohydrate than it wants (five trips a turn) but enough not to starve.
    static void GrownRival(AI& rival) {
        rival.workerAntsMax = 300;
        rival.soldierAntsMax = 100;
        rival.chdMax = 2000;
        rival.protMax = 2000;
        rival.totalWorkers = 250;
        rival.totalSoldiers = 60;
        rival.workerAnts = 150;
        rival.soldierAnts = 40;
        rival.chd = 400;
    }

    // Every rival colony founds its daughter, who joins the others at the end of the next
    // rival turn.
    void FoundDaughters() {
        AIController* rivals = AIController::instance(scene());
        if (!rivals) return;
        const std::size_t mothers = rivals->ActiveAIs().size();
        for (std::size_t i = 0; i < mothers; ++i) {
            AI& mother = rivals->ActiveAIs()[i];
            mother.hasCreatedNewNest = true;
            rivals->AddDroneAI(false, mother.AntType());
        }
    }

    // Every tile that can be explored is, the way an exploring party finds it.
    void Explore() {
        GridBuilder& map = *GridBuilder::instance(scene());
        for (std::size_t i = 0; i < map.cellList.size(); ++i) {
            if (i % static_cast<std::size_t>(size_.exploredEvery) != 0) continue;
            Tile* tile = map.TileAt(i);
            if (!tile) continue;
            const TileState state = tile->tileState();
            if (state == TileState::Forbidden || state == TileState::Undiscovered) tile->DiscoverTile(1);
        }
    }

    LateGameSize size_;
    std::filesystem::path folder_;
    std::ostringstream out_, err_;
    std::unique_ptr<sim::Driver> driver_;
};

} // namespace benchsupport
