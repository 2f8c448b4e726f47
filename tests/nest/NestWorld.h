/*
 * Puts the nest code into a scene that tests can drive and inspect. The NestWorld constructor
 * creates the components, assigns the pictures and panel they refer to, builds the cells under the
 * grid object and runs the pending starts last, when the scene is complete. Tests then act through
 * Place, Order and Edit, and read the outcome from the grid's records, the cells' parts or the
 * lists that FakeInterface fills.
 */
#pragma once
// A scene with the player's nest grid built the way the scene contract names it (70 cells
// "x y", each with its outline, tunnel pieces, navigation node, body, interior and labels),
// the room controller, the colony, and one stand-in for the interface that records what the
// nest asked of it.
#include <string>
#include <string_view>
#include <vector>

#include "core/EventManager.h"
#include "core/Hooks/ConstructionNews.h"
#include "core/Hooks/ErrorPopUp.h"
#include "core/Hooks/RoomAnalytics.h"
#include "core/PlayerColonyController.h"
#include "nest/Ant.h"
#include "nest/BuildLogic.h"
#include "nest/BuildingGridLogic.h"
#include "nest/Hooks/RoomControls.h"
#include "nest/NavPointManager.h"
#include "nest/NestHelper.h"
#include "nest/RoomLinks.h"
#include "runtime/MemorySettingsStore.h"
#include "runtime/Scene.h"
#include "runtime/physics/TriggerArea.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/WorldText.h"

namespace myrmica::testing {

// One component implements all four hooks, so calls through any of them land in the same object.
// Each override appends to its own list, which keeps the order and repeats of the calls; nothing
// here clears the lists between steps of a test.
class FakeInterface : public rt::Component, public RoomControls, public ErrorPopUp, public ConstructionNews, public RoomAnalytics {
public:
    void UnlockButtons(RoomType type) override { unlocked.push_back(type); }
    void ShowErrorMessage(int type) override { errors.push_back(type); }
    void BuildEvent(int type) override { news.push_back(type); }
    void RoomBuilt(std::string_view name) override { roomsBuilt.emplace_back(name); }

    std::vector<RoomType> unlocked;
    std::vector<int> errors;
    std::vector<int> news;
    std::vector<std::string> roomsBuilt;
};

struct NestWorld {
    static constexpr float kCellSize = 10.f;

    explicit NestWorld(std::uint64_t seed = 1)
        : scene(seed), bus(scene.CreateObject("EventSystem").AddComponent<EventManager>()),
          colony(scene.CreateObject("Colony").AddComponent<PlayerColonyController>()),
          ui(scene.CreateObject("GUILink").AddComponent<FakeInterface>()), ants(scene.CreateObject("AntController").AddComponent<Ant>()),
          gridObject(scene.CreateObject("Grid")), grid(gridObject.AddComponent<BuildingGridLogic>()),
          rooms(scene.CreateObject("BuildLogic").AddComponent<BuildLogic>()) {
        scene.SetService<rt::SettingsStore>(&settings);
        ui.int_queen = rt::Picture::Named("int_queen");
        ui.int_food = rt::Picture::Named("int_food");
        ui.int_lice = rt::Picture::Named("int_lice");
        // Every kind comes in two variants with distinct names, so PictureOf can tell a test both
        // the kind and the variant a cell was given.
        grid.roomBases = {rt::Picture::Named("room0"), rt::Picture::Named("room1")};
        grid.pathsLeft = {rt::Picture::Named("left0"), rt::Picture::Named("left1")};
        grid.pathsRight = {rt::Picture::Named("right0"), rt::Picture::Named("right1")};
        grid.pathsTop = {rt::Picture::Named("top0"), rt::Picture::Named("top1")};
        grid.pathsBottom = {rt::Picture::Named("bottom0"), rt::Picture::Named("bottom1")};
        grid.obstacles = {rt::Picture::Named("rock0"), rt::Picture::Named("rock1")};
        grid.underConstructionBorder = rt::Picture::Named("border");
        grid.buildPanel = &scene.CreateObject("BuildPanel");
        grid.buildPanel->SetActive(false);
        rooms.holdsBuildButtons = &scene.CreateObject("BuildButtons", grid.buildPanel.get());
        for (int y = 0; y < NestHelper::kRows; ++y)
            for (int x = 0; x < NestHelper::kColumns; ++x) MakeCell(x, y);
        scene.RunPendingStarts();
    }

    // Row 0 at the top: a greater row is a smaller local y.
    void MakeCell(int x, int y) {
        rt::SceneObject& cell = scene.CreateObject(NestHelper::CellName(x, y), &gridObject);
        cell.SetTag("Room");
        // Cell "6 3" lands at (60, -30, 0): six cells to the right and three down.
        cell.transform.localPosition = {kCellSize * static_cast<float>(x), -kCellSize * static_cast<float>(y), 0.f};
        rt::TriggerArea::AddBox(cell, {kCellSize, kCellSize, 1.f});
        auto& outline = scene.CreateObject("Sprite", &cell).AddComponent<rt::Sprite>(rt::Picture::Rounded(1.f));
        // Offered compares this colour with grid.visibleCol, so a cell counts as offered once its
        // outline has been recoloured.
        outline.color = grid.invisibleCol;
        rt::SceneObject& parts = scene.CreateObject("RoomCollection", &cell);
        for (const char* piece : {"LinkBottom", "NavPoints", "LinkTop", "LinkLeft", "LinkRight", "BaseRoom"}) {
            rt::SceneObject& part = scene.CreateObject(piece, &parts);
            // NavPoints gets a manager and a centre node instead of a sprite, and the early
            // continue leaves it active while the other pieces are switched off below.
            if (std::string_view(piece) == "NavPoints") {
                part.AddComponent<NavPointManager>();
                scene.CreateObject("NavCubeCenter", &part);
                continue;
            }
            part.AddComponent<rt::Sprite>(rt::Picture::Nothing());
            part.SetActive(false);
        }
        // Has to follow the loop, which makes the BaseRoom found by this path. The interior's own
        // active flag stays on; it is hidden through its inactive parent.
        scene.CreateObject("interior", cell.Find("RoomCollection/BaseRoom")).AddComponent<rt::Sprite>(rt::Picture::Nothing());
        for (const char* label : {"text_finishedIn", "text_xTurns"}) {
            rt::SceneObject& text = scene.CreateObject(label, &cell);
            text.AddComponent<rt::WorldText>();
            text.SetActive(false);
        }
    }

    rt::SceneObject& Cell(std::string_view name) const { return *grid.FindCellByName(name); }
    // MakeCell adds no RoomLinks, so the nest's own code must have added it before this or the
    // helpers built on it are called. The result is dereferenced unchecked.
    RoomLinks& Links(std::string_view name) const { return *Cell(name).GetComponent<RoomLinks>(); }
    NavPointManager& Node(std::string_view name) const { return *Links(name).Node(); }
    rt::Sprite& Outline(std::string_view name) const { return *Links(name).spriteLink->GetComponent<rt::Sprite>(); }
    bool Offered(std::string_view name) const { return Outline(name).color == grid.visibleCol; }
    // Reads the part's own flag, not its parents', so a part can count as shown inside a
    // switched-off parent.
    bool Shown(const rt::Weak<rt::SceneObject>& part) const { return part->activeSelf(); }
    const rt::Picture& PictureOf(const rt::Weak<rt::SceneObject>& part) const { return part->GetComponent<rt::Sprite>()->picture; }
    std::string TurnsText(std::string_view name) const { return Links(name).textXTurns->GetComponent<rt::WorldText>()->text; }

    // Places a room or obstacle the way a load does: found by name, no new obstacle drawn.
    void Place(std::string_view name, RoomType type) {
        BuildCell record;
        record.name = std::string(name);
        record.roomType = type;
        grid.ActivateCell(record, true);
    }

    // The player taps the cell and orders a room of the kind there.
    void Order(std::string_view name, RoomType type) {
        // Begins with a blank record so that no field of an earlier order carries over, and ties
        // it to the tapped cell before BuildARoom runs.
        grid.temporaryCell = BuildCell{};
        grid.temporaryCell.SetMbCell(&Cell(name));
        rooms.BuildARoom(static_cast<int>(type));
    }

    // Name and kind must both match, which tells a room from an obstacle recorded under the same
    // name. Returns null when nothing matches. The pointer refers into grid.MBs, so use it before
    // that list changes.
    const BuildCell* Placed(std::string_view name, bool obstacle = false) const {
        for (const BuildCell& c : grid.MBs)
            if (c.name == name && c.isObstacle == obstacle) return &c;
        return nullptr;
    }

    std::vector<std::string> ObstacleNames() const {
        std::vector<std::string> names;
        for (const BuildCell& c : grid.MBs)
            if (c.isObstacle) names.push_back(c.name);
        return names;
    }

    // The colony's values in one edit, the way a load puts a record in place.
    template <class F>
    void Edit(F edit) {
        // The edit works on a copy that is handed back whole, so the colony gets one update
        // however many fields change.
        PlayerColony record = colony.Colony();
        edit(record);
        colony.SetPlayerColony(record);
    }

    rt::MemorySettingsStore settings; // before the scene, which may use it while it is torn down
    // Declared before the references below: members are initialised in this order, and their
    // initialisers call scene.CreateObject.
    rt::Scene scene;
    EventManager& bus;
    PlayerColonyController& colony;
    FakeInterface& ui;
    Ant& ants;
    rt::SceneObject& gridObject;
    BuildingGridLogic& grid;
    BuildLogic& rooms;
};

} // namespace myrmica::testing
