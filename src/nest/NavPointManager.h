#pragma once
#include <array>
#include <vector>

#include "nest/Direction.h"
#include "nest/NavObject.h"
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"

namespace myrmica {

// A room's navigation node: its waypoints, and which rooms it is joined to by direction slot.
// The grid fills the link table as rooms are placed; the nest's figures walk along it.
class NavPointManager : public rt::Component {
public:
    using Waypoint = rt::Weak<rt::SceneObject> NavPointManager::*;

    // Slot `direction` leads to `neighbour`. Directions other than the four slots do nothing.
    void LinkRoutes(Direction direction, NavPointManager* neighbour);
    // The same on the opposite slot: the neighbour reached this node by `direction`.
    void AddNeighbour(Direction direction, NavPointManager* neighbour);
    void ClearConnections();
    // The node linked in slot `direction`, or nullptr.
    NavPointManager* GetNextBase(Direction direction) const;

    // A trip through a randomly chosen linked direction: this room's way out, then the linked
    // room's way in to its centre. A room without links gives an empty trip.
    NavObject CreateExitRoute();
    // A short stroll through the room (1 to 6 points) that always ends at its centre.
    std::vector<rt::Vec3> Wander();

    // The routes by direction, as waypoints of this node.
    static const std::vector<Waypoint>& OutboundRoute(Direction direction);
    static const std::vector<Waypoint>& InboundRoute(Direction direction);
    std::vector<rt::Vec3> Positions(const std::vector<Waypoint>& route) const;
    rt::Vec3 PositionOf(Waypoint waypoint) const;

    static Direction Opposite(Direction direction);

    rt::Weak<rt::SceneObject> centerPoint;
    rt::Weak<rt::SceneObject> botLeft;
    rt::Weak<rt::SceneObject> botRight;
    rt::Weak<rt::SceneObject> botMid;
    rt::Weak<rt::SceneObject> exitLeft;
    rt::Weak<rt::SceneObject> exitRight;
    rt::Weak<rt::SceneObject> exitTop;
    rt::Weak<rt::SceneObject> topLeft;
    rt::Weak<rt::SceneObject> topRight;
    rt::Weak<rt::SceneObject> linkDownTop;
    rt::Weak<rt::SceneObject> linkDownMid;
    rt::Weak<rt::SceneObject> linkDownExit;
    rt::Weak<rt::SceneObject> linkUpExit;
    rt::Weak<rt::SceneObject> linkUpMid;
    rt::Weak<rt::SceneObject> linkUpBot;
    rt::Weak<rt::SceneObject> linkRightLeft;
    rt::Weak<rt::SceneObject> linkRightExit;
    rt::Weak<rt::SceneObject> linkLeftRight;
    rt::Weak<rt::SceneObject> linkLeftExit;

    std::array<bool, 4> availableRoutes{};
    std::array<rt::Weak<NavPointManager>, 4> neighbours{};
};

} // namespace myrmica
