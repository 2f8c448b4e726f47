#include "scene/NestFigures.h"

#include <string>
#include <utility>

#include "nest/Ant.h"
#include "nest/DroneMovement.h"
#include "nest/DronesTop.h"
#include "nest/FigureFacing.h"
#include "nest/WingBeat.h"
#include "nest/WorkersTop.h"
#include "runtime/Scene.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Sprite.h"
#include "scene/NestCells.h"

namespace myrmica {

namespace {

using namespace nestcells;

struct FigureLook {
    const char* name;
    float size;
    rt::Color tint;
    bool wings;
};

// The ant picture is a dark grey: workers get a warm brown, soldiers a deep red and more size.
const FigureLook kWorker{"Worker", 3.4f, rt::Color{1.f, 0.84f, 0.68f, 1.f}, false};
const FigureLook kSoldier{"Soldier", 4.6f, rt::Color{0.98f, 0.5f, 0.38f, 1.f}, false};
const FigureLook kDrone{"Drone", 4.f, rt::Color{0.72f, 0.78f, 1.f, 1.f}, true};
// The rival species, told apart by size and hue; their nest screen adds the colony's colour.
const FigureLook kFireAnt{"FireAnt", 3.6f, rt::Color{1.f, 0.62f, 0.5f, 1.f}, false};
const FigureLook kHoneyAnt{"HoneyPotAnt", 4.f, rt::Color{1.f, 0.9f, 0.55f, 1.f}, false};
const FigureLook kDriverAnt{"DriverAnt", 3.2f, rt::Color{0.85f, 0.72f, 0.62f, 1.f}, false};
const FigureLook kCarpenterAnt{"CarpenterAnt", 4.4f, rt::Color{0.8f, 0.8f, 0.8f, 1.f}, false};

void AddFigureBody(rt::SceneObject& root, const FigureLook& look, rt::Vec3 bodyAngles) {
    auto& body = root.scene().CreateObject("Body", &root);
    body.transform.localEulerAngles = bodyAngles;
    auto& sprite = body.AddComponent<rt::Sprite>(rt::Picture::FromEmoji("🐜"), rt::Vec2{look.size, look.size});
    sprite.color = look.tint;
    sprite.sortingOrder = kFigureOrder;
    if (look.wings) {
        auto& wings = Piece(body, "Wings", {0.3f, look.size * 0.32f}, rt::Picture::FromEmoji("🪽"),
                            {look.size * 0.55f, look.size * 0.55f}, rt::Color{1.f, 1.f, 1.f, 0.85f}, kFigureOrder + 1);
        wings.gameObject().transform.localPosition.z = -0.1f;
    }
}

// How far a nest figure's picture may stand off its path: the paths run through the middle of
// rooms and tunnels, and a tunnel is 4.6 wide.
constexpr rt::Vec2 kNestSpread{1.3f, 1.1f};

// A nest figure: made turned 270 degrees about x, its picture turned back and kept facing
// where it walks.
rt::Prefab NestFigure(const FigureLook& look) {
    return {look.name, [look](rt::SceneObject& root) {
                AddFigureBody(root, look, {180.f, 0.f, 0.f});
                auto& facing = root.AddComponent<FigureFacing>();
                facing.body = root.Find("Body");
                facing.spread = kNestSpread;
            }};
}

// Surface figures are made turned (90, 180, 0), which shows their picture upside down; the
// picture turned 180 about z rights it.
const rt::Vec3 kSurfaceRest{0.f, 0.f, 180.f};

void FaceAlongTheSurface(rt::SceneObject& root) {
    auto& facing = root.AddComponent<FigureFacing>();
    facing.body = root.Find("Body");
    facing.restAngles = kSurfaceRest;
}

// A drone above the nest; a flying one beats its wings once its flight starts.
rt::Prefab SurfaceDrone(const char* name, float size, bool flies) {
    FigureLook look = kDrone;
    look.name = name;
    look.size = size;
    return {name, [look, flies](rt::SceneObject& root) {
                AddFigureBody(root, look, kSurfaceRest);
                if (flies) root.Find("Body/Wings")->AddComponent<WingBeat>().drone = &root.AddComponent<DroneMovement>();
                FaceAlongTheSurface(root);
            }};
}

// A surface worker with its three loads on its back, all hidden until it is given one.
rt::Prefab SurfaceWorker() {
    FigureLook look = kWorker;
    look.name = "SurfaceWorker";
    return {look.name, [look](rt::SceneObject& root) {
                AddFigureBody(root, look, kSurfaceRest);
                rt::SceneObject& body = *root.Find("Body");
                for (const auto& [name, emoji] : {std::pair{"leaf", "🍃"}, std::pair{"wood", "🪵"}, std::pair{"prot", "🍖"}}) {
                    auto& load = Piece(body, name, {0.4f, look.size * 0.42f}, rt::Picture::FromEmoji(emoji),
                                       {look.size * 0.6f, look.size * 0.6f}, rt::Color{}, kFigureOrder + 1);
                    load.gameObject().transform.localPosition.z = -0.1f;
                    load.gameObject().SetActive(false);
                }
                FaceAlongTheSurface(root);
            }};
}

// Two lanes of surface workers, from the edges of the strip above the nest to its entrance in
// the middle (each lane's last point).
void BuildSurfaceWorkers(rt::Scene& scene, rt::SceneObject& parent) {
    constexpr int kLanePoints = 8;
    constexpr float kLaneZ = kSurfaceZ + 1.f;
    constexpr float kEntranceGap = 6.f;
    constexpr float kLaneLength = 140.f;
    auto& top = scene.CreateObject("WorkersTop");
    auto lane = [&](const char* name, float towards) -> rt::SceneObject& {
        auto& holder = scene.CreateObject(name, &top);
        for (int i = 0; i < kLanePoints; ++i) {
            const float fromEntrance = kEntranceGap + kLaneLength * static_cast<float>(kLanePoints - 1 - i) / (kLanePoints - 1);
            auto& point = scene.CreateObject(std::to_string(i + 1), &holder);
            point.transform.localPosition = {kMiddleX + towards * fromEntrance, kPlaneY, kLaneZ};
        }
        return holder;
    };
    auto& workers = top.AddComponent<WorkersTop>();
    workers.workerWaypointsLeftHolder = &lane("workerWaypointsLeftHolder", -1.f);
    workers.workerWaypointsRightHolder = &lane("workerWaypointsRightHolder", 1.f);
    workers.workerParent = &parent;
    workers.surfaceWorker = SurfaceWorker();
}

} // namespace

void BuildNestFigures(rt::Scene& scene, Ant& ants, rt::Camera& camera) {
    auto& folders = scene.CreateObject("NestAnts");
    ants.workerAntFolder = &scene.CreateObject("WorkerAnts", &folders);
    ants.soldierAntFolder = &scene.CreateObject("SoldierAnts", &folders);
    ants.droneAntFolder = &scene.CreateObject("DroneAnts", &folders);
    ants.workerFigure = NestFigure(kWorker);
    ants.soldierFigure = NestFigure(kSoldier);
    ants.droneFigure = NestFigure(kDrone);
    ants.fireAntFigure = NestFigure(kFireAnt);
    ants.honeyAntFigure = NestFigure(kHoneyAnt);
    ants.driverAntFigure = NestFigure(kDriverAnt);
    ants.carpenterAntFigure = NestFigure(kCarpenterAnt);
    ants.nestCamera = &camera;

    auto& top = scene.CreateObject("DronesTop");
    for (int i = 0; i < 10; ++i) {
        auto& point = scene.CreateObject(std::to_string(i + 1), &top);
        point.transform.localPosition = {150.f + 24.f * static_cast<float>(i), kPlaneY, kSurfaceZ + 2.2f};
    }
    auto& sky = scene.CreateObject("FlyingWaypoints");
    for (int i = 0; i < 8; ++i) {
        auto& point = scene.CreateObject(std::to_string(i + 1), &sky);
        point.transform.localPosition = {160.f + 28.f * static_cast<float>(i), kPlaneY, kSurfaceZ + 14.f + 7.f * static_cast<float>(i % 3)};
    }
    auto& drones = top.AddComponent<DronesTop>();
    drones.fWaypointHolder = &sky;
    drones.walkingDrone = SurfaceDrone("WalkingDrone", 4.f, false);
    drones.flyingDrone = SurfaceDrone("FlyingDrone", 5.f, true);
    drones.droneParent = &folders;
    ants.dronesTop.Set(&drones);
    BuildSurfaceWorkers(scene, folders);
}

} // namespace myrmica
