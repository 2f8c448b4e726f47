// A crowded nest draws a fair few of its figures and counts the rest on each room's label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nest/Ant.h"
#include "nest/BuildingGridLogic.h"
#include "nest/Movement.h"
#include "nest/NestCrowd.h"
#include "runtime/Scene.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/WorldText.h"

namespace myrmica {
namespace {

// Two placed rooms side by side, 20 x 17 each, with their count labels, an obstacle beyond
// them, and folders of figures whose walk ranks say who is drawn first.
struct CrowdWorld {
    CrowdWorld() {
        ants.workerAntFolder = &scene.CreateObject("Workers");
        ants.soldierAntFolder = &scene.CreateObject("Soldiers");
        ants.droneAntFolder = &scene.CreateObject("Drones");
        for (float x : {0.f, 20.f, 40.f}) {
            rt::SceneObject& cell = scene.CreateObject("cell", &gridObject);
            cell.transform.localPosition = {x, 0.f, 0.f};
            rt::SceneObject& label =
                scene.CreateObject("Crowd", &scene.CreateObject("BaseRoom", &scene.CreateObject("RoomCollection", &cell)));
            label.AddComponent<rt::WorldText>();
            label.SetActive(false);
            BuildCell placed;
            placed.isObstacle = x == 40.f;
            placed.SetMbCell(&cell);
            grid.MBs.push_back(placed);
        }
        crowd.ants = &ants;
        crowd.grid = &grid;
        crowd.perRoom = 2;
        scene.RunPendingStarts();
    }
    rt::SceneObject& Figure(const rt::Weak<rt::SceneObject>& folder, float rank, rt::Vec3 at) {
        rt::SceneObject& figure = scene.CreateObject("Figure", folder.get());
        figure.AddComponent<Movement>().crowdRank = rank;
        rt::SceneObject& body = scene.CreateObject("Body", &figure);
        body.AddComponent<rt::Sprite>(rt::Picture::FromEmoji("🐜"), rt::Vec2{3.f, 3.f});
        scene.CreateObject("Wings", &body).AddComponent<rt::Sprite>(rt::Picture::FromEmoji("🪽"), rt::Vec2{1.f, 1.f});
        figure.SetWorldPosition(at);
        return figure;
    }
    static bool Drawn(const rt::SceneObject& figure) {
        const rt::SceneObject& body = *figure.Find("Body");
        const bool wings = body.Find("Wings")->GetComponent<rt::Sprite>()->visible;
        EXPECT_EQ(body.GetComponent<rt::Sprite>()->visible, wings) << "the wings go with their ant";
        return wings;
    }
    std::string Label(std::size_t room) const {
        const rt::SceneObject& label = *grid.MBs[room].MbCell()->Find("RoomCollection/BaseRoom/Crowd");
        return label.activeSelf() ? label.GetComponent<rt::WorldText>()->text : "(hidden)";
    }

    rt::Scene scene;
    Ant& ants = scene.CreateObject("AntController").AddComponent<Ant>();
    rt::SceneObject& gridObject = scene.CreateObject("Grid");
    BuildingGridLogic& grid = gridObject.AddComponent<BuildingGridLogic>();
    NestCrowd& crowd = ants.gameObject().AddComponent<NestCrowd>();
};

TEST(NestCrowd, DrawsTheLowestRanksAndCountsTheRestInTheirRooms) {
    CrowdWorld w;
    // Room 0 holds five ants of all three kinds (one in its tunnel piece at the cell's edge),
    // room 1 two; one walks on the surface. Two rooms let four figures be drawn: ranks .1 to .4.
    std::vector<rt::SceneObject*> f{
        &w.Figure(w.ants.workerAntFolder, 0.1f, {1.f, 0.f, 2.f}),   &w.Figure(w.ants.workerAntFolder, 0.7f, {-3.f, 0.f, -4.f}),
        &w.Figure(w.ants.soldierAntFolder, 0.5f, {9.5f, 0.f, 0.f}), &w.Figure(w.ants.droneAntFolder, 0.2f, {0.f, 0.f, 8.f}),
        &w.Figure(w.ants.workerAntFolder, 0.9f, {2.f, 0.f, 0.f}),   &w.Figure(w.ants.soldierAntFolder, 0.3f, {21.f, 0.f, 1.f}),
        &w.Figure(w.ants.workerAntFolder, 0.6f, {19.f, 0.f, -5.f}), &w.Figure(w.ants.workerAntFolder, 0.4f, {0.f, 0.f, 30.f}),
    };
    w.crowd.Refresh();
    const bool drawn[] = {true, false, false, true, false, true, false, true};
    for (std::size_t i = 0; i < f.size(); ++i) EXPECT_EQ(CrowdWorld::Drawn(*f[i]), drawn[i]) << "figure " << i;
    EXPECT_EQ(w.Label(0), "+3") << "five ants, two drawn";
    EXPECT_EQ(w.Label(1), "+1");
    EXPECT_EQ(w.Label(2), "(hidden)") << "an obstacle is no room";

    // A drawn figure gone, the next in rank takes its place; the others stay as they were.
    w.scene.Destroy(f[0]);
    w.scene.Tick(1.f / 60);
    w.crowd.Refresh();
    const bool after[] = {false, false, true, true, false, true, false, true};
    for (std::size_t i = 1; i < f.size(); ++i) EXPECT_EQ(CrowdWorld::Drawn(*f[i]), after[i]) << "figure " << i;
    EXPECT_EQ(w.Label(0), "+2");
    EXPECT_EQ(w.Label(1), "+1");

    // Few enough ants: all drawn, no counts.
    for (std::size_t i : {1u, 4u, 6u}) w.scene.Destroy(f[i]);
    w.scene.Tick(1.f / 60);
    w.crowd.Refresh();
    for (std::size_t i : {2u, 3u, 5u, 7u}) EXPECT_TRUE(CrowdWorld::Drawn(*f[i])) << "figure " << i;
    EXPECT_EQ(w.Label(0), "(hidden)");
    EXPECT_EQ(w.Label(1), "(hidden)");
}

} // namespace
} // namespace myrmica
