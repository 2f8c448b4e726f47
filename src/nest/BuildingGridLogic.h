#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/Hooks/NestGrid.h"
#include "core/SceneHook.h"
#include "nest/Ant.h"
#include "nest/BuildCell.h"
#include "nest/Direction.h"
#include "nest/Hooks/RoomControls.h"
#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"
#include "runtime/render/Picture.h"

namespace myrmica {

class RoomLinks;

// The player's nest grid: 70 cells, the direct children of this object, named "x y". Rooms and
// obstacles are placed on cells for good; placing a room joins it to the rooms around it by
// tunnels and navigation links and offers the free cells around it for building, where an
// obstacle may turn up.
class BuildingGridLogic : public rt::Component, public NestGrid {
public:
    // The scene's nest grid (set when it is created), or nullptr.
    static BuildingGridLogic* instance(rt::Scene& scene);

    // The queen's chamber on "6 3" and the food storage below it on "6 4". After a load
    // (RestorePlacedCells) MBs then takes the stored placing order again.
    void BuildStartingRooms(bool fromSave) override;
    bool HasNursery() const override { return HasRoom(RoomType::nursery); }
    bool HasGuardPost() const override { return HasRoom(RoomType::guardpost); }
    bool HasSoldierBarracks() const override { return HasRoom(RoomType::soldierbarracks); }
    bool HasRoom(RoomType type) const;

    void MakeItInteractable() { isInteractive = true; }
    void DisableInteractivity() { isInteractive = false; }
    // A tap on the nest in the build view: a cell on offer under the pointer opens the build
    // panel for it.
    void OnClick();
    // A free cell beside the rooms, shown with the visible outline, that is not being built on.
    bool IsOnOffer(rt::SceneObject& cell);
    // Shows the cell as a construction site with its turns left. With fromSave the cell is
    // found by the record's name, and the record takes it.
    void CellWasSelectedForConstruction(BuildCell& cell, bool fromSave);
    // The construction site's label of turns left shows the record's count.
    void ShowTurnsLeft(const BuildCell& site);
    // Places the record's room or obstacle on its cell (found by name with fromSave, which also
    // never draws a new obstacle). A new record goes into MBs; the one given is not kept.
    void ActivateCell(BuildCell& cell, bool fromSave);
    // A body, tunnel or obstacle sprite of the kind's set (presentation only).
    rt::Picture RandomizeSprite(RoomType type);
    // A load puts the stored placed cells back, except the starting rooms, which
    // BuildStartingRooms(true) places afterwards.
    void RestorePlacedCells(std::vector<BuildCell> stored);

    rt::SceneObject* FindCellByName(std::string_view name) const;
    // The link table: the tunnel pieces of two neighbouring rooms (the neighbour's with a new
    // random sprite) and their navigation links both ways, `d` leading from the new room to
    // the neighbour. The rival nest view joins its rooms by the same table.
    void JoinRooms(RoomLinks& newRoom, RoomLinks& neighbour, Direction d);

    // Placed rooms and obstacles, in placing order. Stored in the save file.
    std::vector<BuildCell> MBs;
    rt::Color invisibleCol{0.513f, 0.403f, 0.243f, 0.f};
    rt::Color visibleCol{0.513f, 0.403f, 0.243f, 1.f};
    std::vector<rt::Picture> roomBases;
    std::vector<rt::Picture> pathsLeft;
    std::vector<rt::Picture> pathsRight;
    std::vector<rt::Picture> pathsTop;
    std::vector<rt::Picture> pathsBottom;
    std::vector<rt::Picture> obstacles;
    // Marks a construction site; taps are told apart by it, so it must differ from the
    // cells' own outline picture.
    rt::Picture underConstructionBorder;
    bool isInteractive = false;
    rt::Weak<rt::SceneObject> buildPanel;
    // Every cell, in scene order; cells live as long as the grid.
    std::vector<rt::SceneObject*> childCells;
    // The cell picked by the last tap, read by BuildLogic::BuildARoom.
    BuildCell temporaryCell;
    SceneHook<RoomControls> guiLink;
    SceneHook<Ant> antController;

protected:
    bool OnAttach() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ColorNeighbors(rt::SceneObject& cell, bool fromSave);
    void TakeRestoredOrder();
    void MakeObstacle(rt::SceneObject& cell, RoomLinks& links);
    void SetOutline(RoomLinks& links, rt::Color color);
    void ShowPart(const rt::Weak<rt::SceneObject>& part, const rt::Picture* picture = nullptr);
    RoomLinks* LinksOf(rt::SceneObject& cell);

    // The names of a load's stored MBs, in their order, until the starting rooms are placed.
    std::vector<std::string> restoredOrder_;
};

} // namespace myrmica
