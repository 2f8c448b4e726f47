// The strip of ground above the nest: workers of harvested tiles and the drones of a leaving
// swarm, how many are shown and where they walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/EventManager.h"
#include "core/PlayerColonyController.h"
#include "nest/Ant.h"
#include "nest/DroneMovement.h"
#include "nest/DronesTop.h"
#include "nest/WorkersMovement.h"
#include "nest/WorkersTop.h"
#include "runtime/MemorySettingsStore.h"
#include "runtime/Scene.h"

namespace myrmica {
namespace {

// Thirty frames make a second, so Run(60 * 30) plays one minute.
constexpr float kFrame = 1.f / 30.f;
// The lanes, the drones' ground and the sky lie at different depths, so a figure's z alone tells
// which set of waypoints it is on.
constexpr float kLaneZ = 40.f;
constexpr float kDroneZ = 45.f;
constexpr float kSkyZ = 60.f;

// Places the waypoints by hand, so that expected positions follow from plain numbers. Holders and
// prefabs are assigned before the pending starts run; after that a test spawns workers directly or
// sends drones off through Leaving, and steps time with Run. Because settings is declared before
// scene, it is destroyed after it.
struct SurfaceWorld {
    SurfaceWorld()
        : scene(7), bus(scene.CreateObject("EventSystem").AddComponent<EventManager>()),
          colony(scene.CreateObject("Colony").AddComponent<PlayerColonyController>()),
          ants(scene.CreateObject("AntController").AddComponent<Ant>()) {
        scene.SetService<rt::SettingsStore>(&settings);
        // Two lanes of six points two apart: the left one ends at x = 10, the right one at 12.
        rt::SceneObject& workersObject = scene.CreateObject("WorkersTop");
        workers = &workersObject.AddComponent<WorkersTop>();
        workers->workerWaypointsLeftHolder = &Lane("Left", 0.f, 2.f, 6, kLaneZ);
        // Runs towards smaller x, with points at 22, 20, 18, 16, 14 and 12. Its last x differs
        // from the left lane's, so a test can recognise a lane by its end.
        workers->workerWaypointsRightHolder = &Lane("Right", 22.f, -2.f, 6, kLaneZ);
        workers->workerParent = &scene.CreateObject("SurfaceWorkers");
        // A prefab here is a name and a function that builds the children. The tests compare the
        // chosen load with these child names, so leaf, wood and prot must keep them.
        workers->surfaceWorker = {"SurfaceWorker", [](rt::SceneObject& root) {
                                      rt::SceneObject& body = root.scene().CreateObject("Body", &root);
                                      for (const char* load : {"leaf", "wood", "prot"}) root.scene().CreateObject(load, &body);
                                  }};

        rt::SceneObject& top = scene.CreateObject("DronesTop");
        // Seven ground waypoints, "1" to "7", at x = 3, 6 and so on up to 21. They are children of
        // the object that receives DronesTop below.
        for (int i = 1; i <= 7; ++i) scene.CreateObject(std::to_string(i), &top).transform.localPosition = {3.f * float(i), 0.f, kDroneZ};
        // Four sky points at x = 0, 5, 10 and 15.
        rt::SceneObject& sky = Lane("FlyingWaypoints", 0.f, 5.f, 4, kSkyZ);
        drones = &top.AddComponent<DronesTop>();
        drones->fWaypointHolder = &sky;
        drones->walkingDrone = {"WalkingDrone", [](rt::SceneObject&) {}};
        drones->flyingDrone = {"FlyingDrone", [](rt::SceneObject&) {}};
        ants.droneAntFolder = &scene.CreateObject("Drones");
        ants.dronesTop.Set(drones);
        scene.RunPendingStarts();
    }

    rt::SceneObject& Lane(const char* name, float x0, float step, int points, float z) {
        rt::SceneObject& holder = scene.CreateObject(name);
        for (int i = 0; i < points; ++i)
            scene.CreateObject(std::to_string(i + 1), &holder).transform.localPosition = {x0 + step * float(i), 0.f, z};
        return holder;
    }

    // Changes three fields in a copy of the record and leaves the rest as it was. SyncAnts then
    // brings the figures in line with the record, and the new drones' starts run before a test
    // plays its first frame.
    void Leaving(int count, int stage) {
        PlayerColony record = colony.Colony();
        record.drones = count;
        record.dronesLeaving = true;
        record.droneStages = stage;
        colony.SetPlayerColony(record);
        ants.SyncAnts();
        scene.RunPendingStarts();
    }

    // Runs the frames, calling `check` after each.
    template <class F>
    void Run(int frames, F check) {
        for (int i = 0; i < frames; ++i) {
            scene.Tick(kFrame);
            check();
        }
    }

    rt::MemorySettingsStore settings;
    rt::Scene scene;
    EventManager& bus;
    PlayerColonyController& colony;
    Ant& ants;
    WorkersTop* workers = nullptr;
    DronesTop* drones = nullptr;
};

// The figure must still be alive and carry the component; neither is checked here.
WorkersMovement& Walk(const rt::Weak<rt::SceneObject>& figure) { return *figure->GetComponent<WorkersMovement>(); }

TEST(SurfaceWorkers, TenOnOneLaneCarryTheTilesGoodsOnTheWayIn) {
    struct Case {
        ResType type;
        const char* load;
        bool shownAtOnce;
    };
    // For the last three types the worker is assigned the leaf but must not show it at birth, even
    // when it is walking in.
    const Case cases[] = {
        {ResType::Chd, "leaf", true},    {ResType::Prot, "prot", true},   {ResType::Mat, "wood", true},
        {ResType::Mushr, "leaf", false}, {ResType::Enemy, "leaf", false}, {ResType::None, "leaf", false},
    };
    for (const Case& c : cases) {
        // A fresh world for each type, so the count of active workers begins at zero.
        SurfaceWorld w;
        const auto made = w.workers->SpawnWorkers(c.type);
        ASSERT_EQ(made.size(), 10u);
        EXPECT_EQ(w.workers->activeWorkers.size(), 10u);
        const auto& lane = Walk(made[0]).laneWaypoints;
        ASSERT_EQ(lane.size(), 6u);
        for (const auto& figure : made) {
            WorkersMovement& walk = Walk(figure);
            EXPECT_EQ(walk.laneWaypoints, lane) << "one lane for the tile";
            EXPECT_GE(walk.targetIndex, 0);
            EXPECT_LE(walk.targetIndex, 2) << "never born within the last four points";
            EXPECT_EQ(figure->WorldPosition(), lane[static_cast<std::size_t>(walk.targetIndex)]->WorldPosition());
            EXPECT_EQ(figure->transform.localEulerAngles, (rt::Vec3{90.f, 180.f, 0.f}));
            EXPECT_EQ(figure->parent(), w.workers->workerParent.get());
            ASSERT_TRUE(walk.res);
            EXPECT_EQ(walk.res->name(), c.load);
            for (const auto* load : {&walk.leaf, &walk.wood, &walk.prot}) {
                // A Prot worker walking in shows prot and hides leaf and wood; walking out, it
                // hides all three. A Mushr worker hides all three either way, because shownAtOnce
                // is false.
                const bool shown = *load == walk.res && c.shownAtOnce && !walk.directionOutbound;
                EXPECT_EQ((*load)->activeSelf(), shown) << (*load)->name() << " for type " << static_cast<int>(c.type);
            }
        }
    }
}

TEST(SurfaceWorkers, BothLanesAreUsedAndEitherDirection) {
    SurfaceWorld w;
    std::set<float> laneEnds;
    std::set<bool> directions;
    // The workers of one call share a lane, so both lanes can only show up over repeated calls.
    for (int i = 0; i < 20; ++i)
        for (const auto& figure : w.workers->SpawnWorkers(ResType::Chd)) {
            laneEnds.insert(Walk(figure).laneWaypoints.back()->WorldPosition().x);
            directions.insert(Walk(figure).directionOutbound);
        }
    EXPECT_EQ(laneEnds, (std::set<float>{10.f, 12.f}));
    EXPECT_EQ(directions.size(), 2u);
}

TEST(SurfaceWorkers, AHarvestsEndTakesOnlyItsOwnWorkers) {
    SurfaceWorld w;
    const auto first = w.workers->SpawnWorkers(ResType::Chd);
    const auto second = w.workers->SpawnWorkers(ResType::Mat);
    EXPECT_EQ(w.workers->activeWorkers.size(), 20u);
    // Ten and ten make twenty; this one and the ten of the first tile leave nine.
    w.scene.Destroy(second[3].get()); // gone some other way
    w.workers->KillWorkers(first);
    // Completes the pending destructions, so that the weak handles tested next can read as empty.
    w.scene.FlushDestroyed();
    for (const auto& f : first) EXPECT_FALSE(f);
    // The other tile's nine still walk, and only they are counted.
    ASSERT_EQ(w.workers->activeWorkers.size(), 9u);
    for (const auto& f : w.workers->activeWorkers) EXPECT_NE(std::find(second.begin(), second.end(), f), second.end());
    // The same handles again, now all dead: the call must leave the other tile's workers alone.
    w.workers->KillWorkers(first);
    EXPECT_EQ(w.workers->activeWorkers.size(), 9u);
    // The list still holds the handle of the figure destroyed earlier, so KillWorkers has to cope
    // with a dead handle among live ones.
    w.workers->KillWorkers(second);
    EXPECT_TRUE(w.workers->activeWorkers.empty());
}

// A minute of walking: every worker stays on its lane, turns at both of its ends and shows its
// load exactly while it walks in.
TEST(SurfaceWorkers, WalkTheLaneBackAndForthWithTheLoadOnlyOnTheWayIn) {
    SurfaceWorld w;
    auto made = w.workers->SpawnWorkers(ResType::Prot);
    const auto more = w.workers->SpawnWorkers(ResType::Prot);
    // The two calls may pick different lanes, so each worker is checked against its own
    // laneWaypoints.
    made.insert(made.end(), more.begin(), more.end());
    w.scene.RunPendingStarts();
    std::vector<std::set<int>> reached(made.size());
    w.Run(60 * 30, [&] {
        for (std::size_t i = 0; i < made.size(); ++i) {
            const WorkersMovement& walk = Walk(made[i]);
            const rt::Vec3 at = made[i]->WorldPosition();
            // The right lane runs towards smaller x, so its first point is the larger bound; min
            // and max make the check hold for both lanes. The small margin allows for float
            // rounding.
            const float a = walk.laneWaypoints.front()->WorldPosition().x, b = walk.laneWaypoints.back()->WorldPosition().x;
            ASSERT_EQ(at.z, kLaneZ);
            ASSERT_GE(at.x, std::min(a, b) - 1e-4f);
            ASSERT_LE(at.x, std::max(a, b) + 1e-4f);
            ASSERT_GE(walk.targetIndex, 0);
            ASSERT_LT(walk.targetIndex, 6);
            ASSERT_EQ(walk.prot->activeSelf(), !walk.directionOutbound);
            reached[i].insert(walk.targetIndex);
        }
    });
    for (std::size_t i = 0; i < made.size(); ++i) {
        // Indices 0 and 5 are the two ends of a six-point lane. A worker that got stuck or turned
        // early would lack one of them.
        EXPECT_TRUE(reached[i].contains(0)) << i;
        EXPECT_TRUE(reached[i].contains(5)) << i;
        const float speed = Walk(made[i]).speed;
        EXPECT_GE(speed, 1.8f);
        EXPECT_LE(speed, 4.f);
    }
}

TEST(SurfaceDrones, OnePerDroneWalkNeighbouringWaypointsAndNeverTheLast) {
    SurfaceWorld w;
    w.Leaving(5, 1);
    ASSERT_EQ(w.drones->activeDrones.size(), 5u);
    std::vector<rt::Vec3> start;
    for (const auto& d : w.drones->activeDrones) start.push_back(d->WorldPosition());
    std::vector<std::set<int>> targets(5);
    w.Run(30 * 30, [&] {
        for (std::size_t i = 0; i < 5; ++i) {
            const auto& drone = w.drones->activeDrones[i];
            const DroneMovement& walk = *drone->GetComponent<DroneMovement>();
            const rt::Vec3 at = drone->WorldPosition();
            ASSERT_EQ(at.z, kDroneZ);
            // The position may span all seven waypoints, x = 3 to 21, while the target check below
            // is tighter and stops at index 5.
            ASSERT_GE(at.x, 3.f - 1e-4f);
            ASSERT_LE(at.x, 21.f + 1e-4f);
            ASSERT_LT(walk.targetIndex, 6) << "the seventh waypoint is never a target";
            EXPECT_FALSE(walk.animating) << "walking drones keep their wings still";
            targets[i].insert(walk.targetIndex);
        }
    });
    for (std::size_t i = 0; i < 5; ++i) {
        // A drone swinging between two neighbours would collect two targets; a third shows that it
        // travels along the row.
        EXPECT_GE(targets[i].size(), 3u) << "drone " << i << " keeps moving";
        EXPECT_NE(w.drones->activeDrones[i]->WorldPosition(), start[i]);
    }

    // The swarm gone, the surface is empty after the next sync.
    PlayerColony record = w.colony.Colony();
    // Flag and count are cleared in one record. The list is read right after SyncAnts, with no
    // frame in between, so that call itself must empty it.
    record.dronesLeaving = false;
    record.drones = 0;
    w.colony.SetPlayerColony(record);
    w.ants.SyncAnts();
    EXPECT_TRUE(w.drones->activeDrones.empty());
}

TEST(SurfaceDrones, FlyingDronesStayInTheSkyAndBeatTheirWingsWithinHalfASecond) {
    SurfaceWorld w;
    w.Leaving(4, DronesTop::kFlyingStage);
    ASSERT_EQ(w.drones->activeDrones.size(), 4u);
    // Sixteen frames last 16/30, about 0.53 seconds, just past the half second allowed for the
    // wings to start.
    w.Run(16, [&] {
        for (const auto& d : w.drones->activeDrones) {
            ASSERT_EQ(d->WorldPosition().z, kSkyZ);
            // The sky's last point, index 3, is allowed as a target, unlike the last one on the
            // ground.
            ASSERT_LT(d->GetComponent<DroneMovement>()->targetIndex, 4);
        }
    });
    for (const auto& d : w.drones->activeDrones) EXPECT_TRUE(d->GetComponent<DroneMovement>()->animating);
}

} // namespace
} // namespace myrmica
