#pragma once
#include <string_view>
#include <vector>

#include "core/SceneHook.h"
#include "nest/Ant.h"
#include "nest/Direction.h"
#include "nest/Hooks/RoomControls.h"
#include "rivals/AIBuildCell.h"
#include "rivals/AIRoom.h"
#include "runtime/Component.h"
#include "runtime/Vector.h"

namespace myrmica {

class RoomLinks;

// The rival nest view: a second grid of the nest's shape (70 cells "x y", the direct children
// of this object, each with the player's cell parts) on which a rival colony's rooms are shown
// while its nest screen is open. Built from the colony's room list each time, torn down on
// closing; it offers no free cells and has no construction sites.
class AIBuildGrid : public rt::Component {
public:
    static AIBuildGrid* instance(const rt::Scene& scene);

    // The starting rooms, then every room of the list on the cell it names (rooms naming no
    // cell are left out). The list begins with the starting rooms too, so those two cells are
    // placed twice and hold two places of birth each.
    void BuildAIRooms(const std::vector<AIRoom>& rooms);
    // The queen's chamber on "7 3" and the food storage below it on "7 4", open to the surface.
    void BuildStartingRooms();
    // Places one cell: its body and interior picture, the tunnels to the placed rooms around it
    // and a place of birth for the rival figures.
    void ActivateCell(AIBuildCell activeCell);
    // Hides every room and tunnel and forgets the links and the places of birth.
    void ClearRooms();

    // Every cell, in scene order, collected when the view starts.
    std::vector<rt::SceneObject*> childCells;
    rt::Color invisibleCol{0.513f, 0.403f, 0.243f, 0.f};
    rt::Color visibleCol{0.513f, 0.403f, 0.243f, 1.f};
    // The cells placed in the current view, in placing order.
    std::vector<AIBuildCell> MBs;

    SceneHook<RoomControls> guiLink;
    SceneHook<Ant> antController;

protected:
    bool OnAttach() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CollectCells();
    rt::SceneObject* FindCell(std::string_view name) const;
    void Place(rt::SceneObject& cell, RoomType type);
    void SetOutline(RoomLinks& links, rt::Color color);
    void DrawOwnTunnel(RoomLinks& room, Direction d);
};

} // namespace myrmica
