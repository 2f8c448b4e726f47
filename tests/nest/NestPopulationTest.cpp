// Who is shown in the nest and where they are born; trips and strolls between rooms.
#include <gtest/gtest.h>

#include <set>

#include "NestWorld.h"
#include "nest/DroneMovement.h"
#include "nest/DronesTop.h"
#include "nest/Movement.h"

namespace myrmica::testing {
namespace {

using N = NavPointManager;
// Pointers to members, so that the fixture can fill each waypoint of a node in one loop. The
// centre is not among them, as it comes from the node's own NavCubeCenter. The order here decides
// where each point lies.
const N::Waypoint kWaypoints[] = {&N::botLeft,   &N::botRight,  &N::botMid,        &N::exitLeft,      &N::exitRight,     &N::exitTop,
                                  &N::topLeft,   &N::topRight,  &N::linkDownTop,   &N::linkDownMid,   &N::linkDownExit,  &N::linkUpExit,
                                  &N::linkUpMid, &N::linkUpBot, &N::linkRightLeft, &N::linkRightExit, &N::linkLeftRight, &N::linkLeftExit};

// Adds to NestWorld what figures need to be born and to walk: waypoints in the rooms, folders,
// templates, a camera, and two sets of waypoints for leaving drones. Tests change the colony
// through Edit, call SyncAnts, and then count or inspect the figures in the folders.
struct PopulationWorld : NestWorld {
    explicit PopulationWorld(std::uint64_t seed = 1) : NestWorld(seed) {
        // Every room's waypoints, spread around its centre.
        for (rt::SceneObject* cell : grid.childCells) {
            NavPointManager& node = *cell->GetComponent<RoomLinks>()->Node();
            node.centerPoint = node.gameObject().Find("NavCubeCenter");
            float k = 0.f;
            for (N::Waypoint w : kWaypoints) {
                rt::SceneObject& p = scene.CreateObject("wp", &node.gameObject());
                // Gives each waypoint its own place: x climbs from -4 by 0.45, the first nine lie
                // at y -3 and the other nine at y 3. Tests compare routes by position, so two
                // waypoints must not coincide.
                p.transform.localPosition = {-4.f + 0.45f * k, k < 9 ? -3.f : 3.f, 0.f};
                node.*w = &p;
                ++k;
            }
        }
        ants.workerAntFolder = &scene.CreateObject("Workers");
        ants.soldierAntFolder = &scene.CreateObject("Soldiers");
        ants.droneAntFolder = &scene.CreateObject("Drones");
        ants.workerFigure = {"Worker", [](rt::SceneObject&) {}};
        ants.soldierFigure = {"Soldier", [](rt::SceneObject&) {}};
        ants.droneFigure = {"Drone", [](rt::SceneObject&) {}};
        // The build functions do nothing, and tests tell figures apart by template name. No honey
        // template is set, which a later test relies on.
        ants.fireAntFigure = {"FireAnt", [](rt::SceneObject&) {}};
        rt::SceneObject& eye = scene.CreateObject("NestCamera");
        ants.nestCamera = &eye.AddComponent<rt::Camera>();

        rt::SceneObject& top = scene.CreateObject("DronesTop");
        // Names start at 1 while indexes start at 0. The heights, 50 here and 80 for the flying
        // set, tell which set a drone stands on.
        for (int i = 1; i <= 6; ++i) scene.CreateObject(std::to_string(i), &top).transform.localPosition = {float(i), 50.f, 0.f};
        rt::SceneObject& sky = scene.CreateObject("FlyingWaypoints");
        for (int i = 1; i <= 4; ++i) scene.CreateObject(std::to_string(i), &sky).transform.localPosition = {float(i), 80.f, 0.f};
        drones = &top.AddComponent<DronesTop>();
        drones->fWaypointHolder = &sky;
        drones->walkingDrone = {"WalkingDrone", [](rt::SceneObject&) {}};
        drones->flyingDrone = {"FlyingDrone", [](rt::SceneObject&) {}};
        // Comes last, so that components start with their folders, templates and waypoints already
        // in place.
        scene.RunPendingStarts();
    }
    std::size_t Count(const rt::Weak<rt::SceneObject>& folder) const { return folder->ChildCount(); }
    rt::Vec3 Centre(std::string_view cell) const { return Links(cell).Center()->WorldPosition(); }
    DronesTop* drones = nullptr;
};

TEST(NestPopulation, FiguresFollowTheColonyAndTheWorkingOrders) {
    PopulationWorld w;
    w.Place("6 3", RoomType::queen);
    struct Case {
        int workers, soldiers;
        bool remove, repair, expand;
        std::size_t shownWorkers;
    };
    // The remove and repair orders add five workers each, so 12 becomes 22 with both and 4 becomes
    // 9 with one; expand adds none. A negative count shows nobody. The cases share one world, so
    // the figures have to shrink as well as grow.
    const Case cases[] = {
        {12, 3, true, true, false, 22}, {12, 3, false, false, true, 12}, {4, 0, true, false, false, 9},
        {0, 7, false, false, false, 0}, {-3, 0, false, false, false, 0},
    };
    for (const Case& c : cases) {
        w.Edit([&](PlayerColony& p) {
            p.workerAnts = c.workers;
            p.soldierAnts = c.soldiers;
            p.NM_remove = c.remove;
            p.NM_repair = c.repair;
            p.NM_expand = c.expand;
        });
        w.ants.SyncAnts();
        EXPECT_EQ(w.Count(w.ants.workerAntFolder), c.shownWorkers) << c.workers;
        EXPECT_EQ(w.Count(w.ants.soldierAntFolder), static_cast<std::size_t>(c.soldiers));
    }
}

TEST(NestPopulation, FewerAntsRemoveTheFirstFiguresAndAHugeColonyIsCapped) {
    PopulationWorld w;
    w.Place("6 3", RoomType::queen);
    w.Edit([](PlayerColony& p) { p.workerAnts = 5; });
    w.ants.SyncAnts();
    // Remembers the newest of the five figures. Going down to one must remove the four oldest, so
    // this same object is the one left.
    const rt::SceneObject* last = w.ants.workerAntFolder->Child(4);
    w.Edit([](PlayerColony& p) { p.workerAnts = 1; });
    w.ants.SyncAnts();
    ASSERT_EQ(w.Count(w.ants.workerAntFolder), 1u);
    EXPECT_EQ(w.ants.workerAntFolder->Child(0), last);

    // The cap keeps a count like this from creating two billion scene objects.
    w.Edit([](PlayerColony& p) { p.workerAnts = 2'000'000'000; });
    w.ants.SyncAnts();
    EXPECT_EQ(w.Count(w.ants.workerAntFolder), static_cast<std::size_t>(Ant::kMaxFiguresPerKind));
}

TEST(NestPopulation, FiguresAreNeverBornInTheRoomPlacedLast) {
    PopulationWorld w;
    w.Edit([](PlayerColony& p) { p.workerAnts = 1; });
    w.ants.SyncAnts();
    EXPECT_EQ(w.Count(w.ants.workerAntFolder), 0u) << "no room, nowhere to be born";

    w.Place("6 3", RoomType::queen);
    w.Place("6 4", RoomType::foodstorage);
    // With two rooms placed and "6 4" the latest, "6 3" is the sole birthplace, so all thirty
    // figures must start at its centre.
    w.Edit([](PlayerColony& p) { p.workerAnts = 30; });
    w.ants.SyncAnts();
    for (rt::SceneObject* ant : w.ants.workerAntFolder->Children()) {
        EXPECT_EQ(ant->GetComponent<Movement>()->navPoint.get(), &w.Node("6 3"));
        EXPECT_TRUE(ant->GetComponent<Movement>()->navAvailable);
        EXPECT_EQ(ant->WorldPosition(), w.Centre("6 3"));
        EXPECT_EQ(ant->transform.localEulerAngles, (rt::Vec3{270.f, 0.f, 0.f}));
    }

    w.Place("6 2", RoomType::workerbarracks);
    std::set<const NavPointManager*> births;
    // Placing "6 2" makes "6 4" eligible, since it is no longer the latest. Sixty births make it
    // very unlikely that either of the two rooms is missed by chance.
    for (int i = 0; i < 60; ++i) births.insert(w.ants.SpawnAnt(AntRole::Soldier)->GetComponent<Movement>()->navPoint.get());
    EXPECT_EQ(births, (std::set<const NavPointManager*>{&w.Node("6 3"), &w.Node("6 4")}));
    // Thirty workers from SyncAnts and sixty soldiers spawned directly: SpawnAnt enters its
    // figures in the same list.
    EXPECT_EQ(w.ants.antObjects.size(), 90u);
}

TEST(NestPopulation, RivalFiguresUseTheRivalNestAndOtherRolesMakeNothing) {
    PopulationWorld w;
    w.Place("6 3", RoomType::queen);
    // Rival figures have birth points of their own, apart from the rooms the player placed.
    w.ants.AddNewAIPoint(&w.Node("2 2"), w.Links("2 2").Center());
    rt::SceneObject* fire = w.ants.SpawnAnt(AntRole::AIFireAnt);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->name(), "FireAnt");
    EXPECT_TRUE(fire->GetComponent<Movement>()->isAI);
    EXPECT_EQ(fire->GetComponent<Movement>()->navPoint.get(), &w.Node("2 2"));
    EXPECT_EQ(w.ants.SpawnAnt(AntRole::standard)->name(), "Worker");
    // The standard figure uses the worker template but is listed with the rivals, so RemoveAIAnts
    // clears it along with the fire ant.
    EXPECT_EQ(w.ants.aiAntObjects.size(), 2u);
    for (AntRole unused : {AntRole::Caregiver, AntRole::Forager, AntRole::Undertaker}) EXPECT_EQ(w.ants.SpawnAnt(unused), nullptr);
    EXPECT_EQ(w.ants.SpawnAnt(AntRole::AIHoney), nullptr) << "no template for it in this scene";
    w.ants.RemoveAIAnts();
    EXPECT_TRUE(w.ants.aiAntObjects.empty());
    EXPECT_FALSE(fire->IsAlive());
    // RemoveAIAnts takes away the figures; this forgets the birth points. The player's room "6 3"
    // still stands, but a rival does not fall back on it.
    w.ants.ClearAISpawns();
    EXPECT_EQ(w.ants.SpawnAnt(AntRole::AIFireAnt), nullptr);
}

TEST(NestPopulation, LeavingDronesShowAboveTheNestUntilTheyAreGone) {
    PopulationWorld w;
    w.Place("6 3", RoomType::queen);
    w.Edit([](PlayerColony& p) { p.drones = 4; });
    w.ants.SyncAnts();
    EXPECT_EQ(w.Count(w.ants.droneAntFolder), 4u);

    w.Edit([](PlayerColony& p) {
        p.dronesLeaving = true;
        p.droneStages = 1;
    });
    // On leaving, the drones vanish from the nest folder and appear in activeDrones, so each is
    // shown in one place at a time. Stage 1 uses the walking template and the lower waypoints.
    w.ants.SyncAnts();
    EXPECT_EQ(w.Count(w.ants.droneAntFolder), 0u);
    ASSERT_EQ(w.drones->activeDrones.size(), 4u);
    for (const auto& d : w.drones->activeDrones) {
        EXPECT_EQ(d->name(), "WalkingDrone");
        EXPECT_TRUE(d->GetComponent<DroneMovement>()->useslowerwaypoints);
        EXPECT_EQ(d->WorldPosition().y, 50.f);
    }

    w.Edit([](PlayerColony& p) {
        p.droneStages = 3;
        p.drones = 2;
    });
    // Stage and count change together: two figures remain, and the first is now made from the
    // flying template, so the earlier walkers are not simply kept.
    w.ants.SyncAnts();
    ASSERT_EQ(w.drones->activeDrones.size(), 2u);
    EXPECT_EQ(w.drones->activeDrones[0]->name(), "FlyingDrone");
    EXPECT_FALSE(w.drones->activeDrones[0]->GetComponent<DroneMovement>()->useslowerwaypoints);

    w.Edit([](PlayerColony& p) {
        p.dronesLeaving = false;
        p.drones = 0;
    });
    w.ants.SyncAnts();
    EXPECT_TRUE(w.drones->activeDrones.empty());
    EXPECT_EQ(w.Count(w.ants.droneAntFolder), 0u);
}

TEST(NestPopulation, SurfaceDroneWaypointsStepByOneAndNeverPickTheLast) {
    PopulationWorld w;
    std::set<std::string> picked;
    for (int old = 0; old < 6; ++old)
        for (int i = 0; i < 20; ++i) {
            // From index 0 the sole step is to 1. From 4 the step to 5 is ruled out, so it must go
            // back to 3; a drone that begins at 5 can still leave it.
            rt::SceneObject* next = w.drones->GetNewWaypoint(old, true);
            const int index = std::stoi(next->name()) - 1;
            EXPECT_EQ(std::abs(index - old), 1) << old;
            picked.insert(next->name());
        }
    EXPECT_FALSE(picked.count("6"));
    // Both sets use the names 1 to 4, so the parent's name is what shows which set was used.
    EXPECT_EQ(w.drones->GetNewWaypoint(0, false)->parent()->name(), "FlyingWaypoints");
}

TEST(NestPopulation, StrollsEndAtTheRoomsCentreAndRepeatOnlyTheCentre) {
    PopulationWorld w;
    NavPointManager& node = w.Node("4 1");
    const rt::Vec3 centre = w.Centre("4 1");
    const rt::Vec3 botLeft = node.botLeft->WorldPosition();
    std::set<std::size_t> lengths;
    // Strolls vary in length from one to six points; 300 of them are enough to expect each length
    // at least once.
    for (int i = 0; i < 300; ++i) {
        const auto route = node.Wander();
        ASSERT_GE(route.size(), 1u);
        ASSERT_LE(route.size(), 6u);
        lengths.insert(route.size());
        EXPECT_EQ(route.back(), centre);
        for (std::size_t k = 0; k < route.size(); ++k) {
            // The fixture gives botLeft a place of its own, so a stroll that did pick it would be
            // noticed here.
            EXPECT_NE(route[k], botLeft);
            // A repeated point turns into the centre, so only the centre comes twice in a row.
            if (k > 0 && route[k] == route[k - 1]) {
                EXPECT_EQ(route[k], centre);
            }
        }
    }
    EXPECT_EQ(lengths.size(), 6u);
}

TEST(NestPopulation, TripsLeaveByALinkedSlotAndEndInTheNextRoomsCentre) {
    PopulationWorld w;
    w.Place("6 3", RoomType::queen);
    EXPECT_TRUE(w.Node("6 3").CreateExitRoute().outboundWaypoints.empty()) << "a lone room goes nowhere";
    // "6 4" has one link, up to "6 3", so the trips all have to take the same way however the exit
    // is chosen.
    w.Place("6 4", RoomType::foodstorage);
    for (int i = 0; i < 10; ++i) {
        const NavObject trip = w.Node("6 4").CreateExitRoute();
        EXPECT_EQ(trip.currentDirection, Direction::isUp);
        EXPECT_EQ(trip.nextBase.get(), &w.Node("6 3"));
        EXPECT_EQ(trip.outboundWaypoints, w.Node("6 4").Positions(N::OutboundRoute(Direction::isUp)));
        // Both halves are looked up with the direction of travel, isUp, and not with the side by
        // which the next room is entered. The outbound points belong to the room being left, the
        // inbound ones to the room ahead.
        EXPECT_EQ(trip.inboundWaypoints, w.Node("6 3").Positions(N::InboundRoute(Direction::isUp)));
        EXPECT_EQ(trip.inboundWaypoints.back(), w.Centre("6 3"));
    }
    // Every inbound route ends at the centre.
    for (int d = 0; d < 4; ++d) EXPECT_EQ(N::InboundRoute(static_cast<Direction>(d)).back(), &N::centerPoint);
}

TEST(NestPopulation, FigureWalksIntoTheLinkedRoomOnlyWhileTheNestIsShown) {
    PopulationWorld w;
    w.Place("6 3", RoomType::queen);
    w.Place("6 4", RoomType::foodstorage);
    // "6 4" was placed last, so the worker is born in "6 3" and the walk has a known start.
    w.Edit([](PlayerColony& p) { p.workerAnts = 1; });
    w.ants.SyncAnts();
    rt::SceneObject* ant = w.ants.workerAntFolder->Child(0);
    Movement& walk = *ant->GetComponent<Movement>();

    // With the camera's object off the figure must neither move nor animate, and its half second
    // of ticks is not made up later.
    w.ants.nestCamera->gameObject().SetActive(false);
    for (int i = 0; i < 30; ++i) w.scene.Tick(1.f / 60.f);
    EXPECT_EQ(ant->WorldPosition(), w.Centre("6 3"));
    EXPECT_EQ(walk.animationSpeed, 0.f);

    w.ants.nestCamera->gameObject().SetActive(true);
    bool reachedStorage = false;
    // Strolls and trips are chosen at random, so the walk gets up to 7200 frames of 1/30 second,
    // 240 seconds in all, and stops once the storage room's centre is reached.
    for (int i = 0; i < 60 * 120 && !reachedStorage; ++i) {
        w.scene.Tick(1.f / 30.f);
        reachedStorage = rt::Distance(ant->WorldPosition(), w.Centre("6 4")) < 0.01f;
    }
    EXPECT_TRUE(reachedStorage);
    EXPECT_EQ(walk.animationSpeed, 1.f);
}

} // namespace
} // namespace myrmica::testing
