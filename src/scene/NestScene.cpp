#include "scene/NestScene.h"

#include <string>

#include "nest/Ant.h"
#include "nest/BuildLogic.h"
#include "nest/BuildingGridLogic.h"
#include "nest/DroneMovement.h"
#include "nest/DronesTop.h"
#include "nest/FigureFacing.h"
#include "nest/RoatingAntSign.h"
#include "nest/WingBeat.h"
#include "nest/WorkersTop.h"
#include "nest/ZombieAnimator.h"
#include "nest/ZombieController.h"
#include "runtime/Scene.h"
#include "runtime/render/Camera.h"
#include "runtime/render/LayerMask.h"
#include "runtime/render/Sprite.h"
#include "runtime/ui/CanvasGroup.h"
#include "scene/ControlWiring.h"
#include "scene/NestCells.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/BuildPanel.h"
#include "ui/BuildView.h"
#include "ui/CameraControl.h"
#include "ui/GUILink.h"
#include "ui/LocalizedText.h"
#include "ui/PinchZoom.h"

namespace myrmica {

namespace {

using namespace nestcells;

// ---------------------------------------------------------------------------------------------
// The earth and the surface

// The colony's sign beside the entrance: a board with the ant on it, turning on its post.
void BuildAntSign(rt::SceneObject& ground) {
    constexpr float kX = kMiddleX + 11.f;
    const rt::Color wood = rt::Color::Rgb(122, 84, 50);
    Piece(ground, "SignPost", {kX, kSurfaceZ + 4.f}, rt::Picture::Box(), {0.8f, 8.f}, wood.WithAlpha(1.f), kDecorOrder + 1);
    auto& board = Piece(ground, "AntSign", {kX, kSurfaceZ + 9.5f}, rt::Picture::Rounded(1.2f), {8.f, 5.6f}, palette::kSand, kDecorOrder + 2);
    board.outlineColor = wood;
    board.outlineWidth = 0.5f;
    board.gameObject().AddComponent<RoatingAntSign>();
    Piece(board.gameObject(), "Emblem", {}, rt::Picture::FromEmoji("🐜"), {4.4f, 4.4f}, rt::Color{}, kDecorOrder + 3);
}

// A fungus-struck ant shambling over the ground, the fungus sprouting from its head. Facing its
// way it is turned 180 degrees about z; its picture, turned back about x and mirrored, then
// shows the ant upright with its head in front.
void BuildZombie(rt::SceneObject& ground) {
    auto& zombie = ground.scene().CreateObject("Zombie", &ground);
    zombie.transform.localPosition = {kMiddleX + 62.f, kSurfaceZ + 1.8f, 0.f};
    zombie.transform.localEulerAngles = {0.f, 0.f, 150.f};
    auto& walk = zombie.AddComponent<ZombieController>();
    walk.moveSpeed = 2.5f;
    walk.turnSpeed = 0.6f;
    walk.leftEnd = kMiddleX - 150.f;
    walk.rightEnd = kMiddleX + 150.f;
    walk.wrapAngle = 140.f;
    auto& body = Piece(zombie, "Body", {}, rt::Picture::FromEmoji("🐜"), {3.8f, 3.8f}, rt::Color{0.66f, 0.86f, 0.5f, 1.f}, kDecorOrder + 3);
    body.flipX = true;
    body.gameObject().transform.localEulerAngles = {180.f, 0.f, 0.f};
    auto& fungus = Piece(body.gameObject(), "Fungus", {1.1f, 1.9f}, rt::Picture::FromEmoji("🌱"), {2.2f, 2.2f}, rt::Color{},
                         kDecorOrder + 4);
    auto& frames = fungus.gameObject().AddComponent<ZombieAnimator>();
    frames.sprites = {rt::Picture::FromEmoji("🌱"), rt::Picture::FromEmoji("🌿"), rt::Picture::FromEmoji("🍄")};
    frames.framesPerSecond = 1.5f;
    frames.target = &fungus;
}

void BuildBackdrop(rt::Scene& scene) {
    rt::SceneObject& ground = BuildEarth(scene, "NestBackdrop", kPlaneY);
    BuildAntSign(ground);
    BuildZombie(ground);
}

std::vector<rt::Picture> Obstacles() {
    return {
        rt::Picture::Shape({{-6.f, -4.f}, {-3.f, -5.f}, {3.f, -4.6f}, {6.5f, -2.f}, {5.f, 3.f}, {1.f, 4.5f}, {-4.f, 3.5f}, {-6.5f, 0.f}}),
        rt::Picture::Shape({{-5.f, -5.f}, {2.f, -5.f}, {6.f, -3.f}, {6.f, 2.f}, {2.f, 4.f}, {-3.f, 4.f}, {-6.f, 1.f}}),
    };
}

void BuildGrid(rt::Scene& scene, GUILink& link, Ant& ants) {
    auto& object = scene.CreateObject("BuildingGrid");
    object.transform.localPosition = {0.f, kPlaneY, 0.f};
    object.transform.localEulerAngles = {90.f, 0.f, 0.f};
    auto& grid = object.AddComponent<BuildingGridLogic>();
    grid.roomBases = {rt::Picture::Rounded(4.f), rt::Picture::Rounded(5.5f), rt::Picture::Rounded(3.f)};
    grid.pathsLeft = grid.pathsRight = grid.pathsTop = grid.pathsBottom = {rt::Picture::Rounded(1.2f), rt::Picture::Rounded(2.2f)};
    grid.obstacles = Obstacles();
    grid.underConstructionBorder = rt::Picture::Line(Frame(1.6f), 0.9f);
    grid.guiLink.Set(&link);
    grid.antController.Set(&ants);
    BuildCells(object, grid.invisibleCol);
}

// The frame round the cell the build panel was opened for, drawn over the cells' outlines.
rt::SceneObject& BuildPickedMarker(rt::Scene& scene) {
    auto& marker = scene.CreateObject("PickedCell");
    marker.transform.localEulerAngles = {90.f, 0.f, 0.f};
    auto& frame = marker.AddComponent<rt::Sprite>(rt::Picture::Line(Frame(0.5f), 0.9f), rt::Vec2{kCellWidth, kCellHeight});
    frame.color = palette::kAmber;
    frame.sortingOrder = kLabelOrder;
    marker.SetActive(false);
    return marker;
}

// Each room kind's picture: on the build panel and inside the placed room.
struct RoomInfo {
    RoomType kind;
    const char* emoji;
};

const char* EmojiOf(RoomType kind) {
    static constexpr RoomInfo kRooms[] = {
        {RoomType::workerbarracks, "🛏️"}, {RoomType::soldierbarracks, "⚔️"}, {RoomType::foodstorage, "🍯"},
        {RoomType::materialstorage, "🪵"}, {RoomType::dronebarracks, "🪽"},  {RoomType::nursery, "🥚"},
        {RoomType::mushroomfarm, "🍄"},    {RoomType::licefarm, "🦟"},       {RoomType::cemetery, "🪦"},
        {RoomType::maintenance, "🛠️"},     {RoomType::guardpost, "🛡️"},      {RoomType::scouts, "🧭"},
    };
    for (const RoomInfo& r : kRooms)
        if (r.kind == kind) return r.emoji;
    return "🐜";
}

void SetInteriors(GUILink& link) {
    const auto inside = [](RoomType kind) { return rt::Picture::FromEmoji(EmojiOf(kind)); };
    link.int_workers = inside(RoomType::workerbarracks);
    link.int_soldiers = inside(RoomType::soldierbarracks);
    link.int_food = inside(RoomType::foodstorage);
    link.int_drones = inside(RoomType::dronebarracks);
    link.int_cemetary = inside(RoomType::cemetery);
    link.int_material = inside(RoomType::materialstorage);
    link.int_mush = inside(RoomType::mushroomfarm);
    link.int_lice = inside(RoomType::licefarm);
    link.int_mainten = inside(RoomType::maintenance);
    link.int_guard = inside(RoomType::guardpost);
    link.int_queen = rt::Picture::FromEmoji("👑");
    link.int_nursery = inside(RoomType::nursery);
    link.int_scouts = inside(RoomType::scouts);
}

// ---------------------------------------------------------------------------------------------
// The figures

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
        auto& wings = Piece(body, "Wings", {0.3f, look.size * 0.32f}, rt::Picture::FromEmoji("🪽"), {look.size * 0.55f, look.size * 0.55f},
                            rt::Color{1.f, 1.f, 1.f, 0.85f}, kFigureOrder + 1);
        wings.gameObject().transform.localPosition.z = -0.1f;
    }
}

// A nest figure: made turned 270 degrees about x, its picture turned back and kept facing
// where it walks.
rt::Prefab NestFigure(const FigureLook& look) {
    return {look.name, [look](rt::SceneObject& root) {
                AddFigureBody(root, look, {180.f, 0.f, 0.f});
                root.AddComponent<FigureFacing>().body = root.Find("Body");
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

void BuildFigures(rt::Scene& scene, Ant& ants, rt::Camera& camera) {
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

rt::Camera& BuildCamera(rt::Scene& scene, GUILink& link) {
    auto& eye = scene.CreateObject("NestCamera");
    eye.SetTag("MainCamera");
    eye.transform.localPosition = {kMiddleX, kPlaneY + kCameraHeight, kCameraZ};
    eye.transform.localEulerAngles = {90.f, 0.f, 0.f};
    auto& camera = eye.AddComponent<rt::Camera>();
    camera.backgroundColor = kDeepSoil;
    camera.farClip = 200.f;
    auto& zoom = eye.AddComponent<PinchZoom>();
    zoom.cam = &camera;
    auto& control = eye.AddComponent<CameraControl>();
    control.cam = &camera;
    control.DeactivateBuildView();
    // The nest screen switches it on with the game's screens.
    camera.SetEnabled(false);
    link.nestCamera = &camera;
    return camera;
}

// ---------------------------------------------------------------------------------------------
// The build control and panel

rt::Label& LeftText(rt::SceneObject& parent, std::string name, rt::Vec2 at, rt::Vec2 size, float fontSize, rt::Color color, bool bold) {
    auto& o = kit::Box(parent, std::move(name), {0.f, 0.f}, at, size, {0.f, 0.f});
    auto& label = kit::Text(o, {}, fontSize, color, bold);
    label.horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    label.verticalAlignment = rt::Label::VerticalAlignment::Top;
    return label;
}

rt::SceneObject& BuildPanelCard(rt::SceneObject& gameCanvas, BuildLogic& rooms) {
    // Two columns, so that the panel leaves the half of the nest with the picked cell free.
    constexpr int kColumns = 2;
    constexpr float kEntryW = 430.f, kEntryH = 122.f, kGap = 10.f;
    constexpr float kHeader = 84.f;
    const int rows = (static_cast<int>(BuildPanel::OfferedKinds().size()) + kColumns - 1) / kColumns;
    const float width = kColumns * kEntryW + (kColumns + 1) * kGap;
    const float height = kHeader + static_cast<float>(rows) * (kEntryH + kGap) + kGap;
    auto& root = kit::Box(gameCanvas, "BuildPanel", {1.f, 0.f}, {-24.f, 124.f}, {width, height}, {1.f, 0.f});
    kit::RaisedCard(root, palette::kCard, palette::kCardRadius, palette::kCardEdge);
    auto& panel = root.AddComponent<BuildPanel>();
    panel.cardColor = palette::kEarth;
    panel.greyedColor = rt::Color::Rgb(78, 70, 64);

    auto& title = kit::Box(root, "Title", {0.f, 0.f}, {28.f, 14.f}, {width - 140.f, 60.f}, {0.f, 0.f});
    kit::Term(title, "Build/Title", 40.f, palette::kSand, true).horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    auto& close = kit::Box(root, "closeButton", {1.f, 0.f}, {-14.f, 10.f}, {68.f, 68.f}, {1.f, 0.f});
    kit::Card(close, palette::kEarthLight, 34.f, rt::Color{1, 1, 1, 0.18f});
    wiring::Wire(close.AddComponent<rt::Button>(), [&panel] { panel.Close(); });
    kit::Emoji(kit::Box(close, "Icon", {0.5f, 0.5f}, {}, {38.f, 38.f}), "✖️");

    auto& buttons = kit::Box(root, "BuildButtons", {0.f, 0.f}, {0.f, kHeader}, {width, height - kHeader}, {0.f, 0.f});
    panel.holdsBuildButtons = &buttons;
    rooms.holdsBuildButtons = &buttons;
    int i = 0;
    for (RoomType kind : BuildPanel::OfferedKinds()) {
        const float x = kGap + static_cast<float>(i % kColumns) * (kEntryW + kGap);
        const float y = static_cast<float>(i / kColumns) * (kEntryH + kGap);
        const std::string name = RoomTypeName(kind);
        auto& entry = kit::Box(buttons, name + "Button", {0.f, 0.f}, {x, y}, {kEntryW, kEntryH}, {0.f, 0.f});
        auto& card = kit::Card(entry, panel.cardColor, palette::kButtonRadius, rt::Color{1, 1, 1, 0.14f});
        auto& button = entry.AddComponent<rt::Button>();
        auto& look = entry.AddComponent<rt::CanvasGroup>();
        wiring::Wire(button, [&panel, kind] { panel.Choose(kind); });
        kit::Emoji(kit::Box(entry, "Icon", {0.f, 0.f}, {12.f, 12.f}, {64.f, 64.f}, {0.f, 0.f}), EmojiOf(kind));
        auto& roomName = LeftText(entry, "Name", {88.f, 8.f}, {kEntryW - 98.f, 36.f}, 28.f, palette::kCream, true);
        roomName.gameObject().AddComponent<LocalizedText>("Rooms/" + name);
        auto& cost = LeftText(entry, "Cost", {88.f, 44.f}, {kEntryW - 98.f, 30.f}, 20.f, palette::kAmber, true);
        auto& info = LeftText(entry, "Description", {14.f, 78.f}, {kEntryW - 28.f, 42.f}, 19.f, palette::kSand, false);
        info.gameObject().AddComponent<LocalizedText>("RoomInfo/" + name);
        panel.entries.push_back({kind, &button, &look, &card, &cost});
        ++i;
    }
    root.SetActive(false);
    return root;
}

void BuildBuildControl(rt::SceneObject& gameCanvas, CameraControl& control, rt::SceneObject& buildPanel) {
    auto& hint = kit::Box(gameCanvas, "buildHint", {0.5f, 0.f}, {0.f, 124.f}, {860.f, 72.f}, {0.5f, 0.f});
    kit::Card(hint, palette::kCard.WithAlpha(0.9f), 36.f, palette::kCardEdge).raycastTarget = false;
    auto& hintText = kit::Fill(hint, "Text", 10.f);
    kit::Term(hintText, "Build/Hint", 32.f, palette::kCream, true);
    hint.SetActive(false);

    auto& object = kit::Box(gameCanvas, "buildButton", {0.f, 0.f}, {24.f, 124.f}, {300.f, 104.f}, {0.f, 0.f});
    auto& button = kit::Button(object, "Build/Open", kit::PrimaryButton(), "🔨");
    auto& view = object.AddComponent<BuildView>();
    view.cameraControl = &control;
    view.buildPanel = &buildPanel;
    view.caption = object.Find("Text")->GetComponent<LocalizedText>();
    view.hint = &hint;
    wiring::Wire(button, [&view] { view.Toggle(); });
}

} // namespace

void BuildNestScene(rt::SceneObject& gameCanvas, GUILink& link) {
    rt::Scene& scene = gameCanvas.scene();
    SetInteriors(link);
    BuildBackdrop(scene);
    rt::Camera& camera = BuildCamera(scene, link);
    auto& ants = scene.CreateObject("AntController").AddComponent<Ant>();
    BuildFigures(scene, ants, camera);
    BuildGrid(scene, link, ants);
    auto& rooms = scene.CreateObject("BuildLogic").AddComponent<BuildLogic>();
    auto& grid = *BuildingGridLogic::instance(scene);
    grid.buildPanel = &BuildPanelCard(gameCanvas, rooms);
    grid.buildPanel->GetComponent<BuildPanel>()->pickedMarker = &BuildPickedMarker(scene);
    BuildBuildControl(gameCanvas, *camera.gameObject().GetComponent<CameraControl>(), *grid.buildPanel);
}

} // namespace myrmica
