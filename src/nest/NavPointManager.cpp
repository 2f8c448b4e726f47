/*
 * Stores which rooms a node is linked to and turns fixed waypoint tables into world positions for
 * walking figures. The tables hold member pointers, so one route serves every node:
 * CreateExitRoute reads the outbound half from this node and the inbound half from the neighbour.
 * Positions are taken when a route is made, and a waypoint that moves later does not change it.
 */
#include "nest/NavPointManager.h"

#include <algorithm>

#include "runtime/Scene.h"

namespace myrmica {

namespace {

bool IsSlot(Direction d) { return d >= Direction::isUp && d <= Direction::isLeft; }

std::size_t Slot(Direction d) { return static_cast<std::size_t>(d); }

using N = NavPointManager;

// Indexed by direction slot, so the rows must stay in the order up, right, down, left.
const std::array<std::vector<N::Waypoint>, 4> kOutbound = {{
    {&N::exitTop, &N::linkUpBot, &N::linkUpMid, &N::linkUpExit},
    {&N::botRight, &N::exitRight, &N::linkRightLeft, &N::linkRightExit},
    {&N::botMid, &N::linkDownTop, &N::linkDownMid, &N::linkDownExit},
    {&N::botLeft, &N::exitLeft, &N::linkLeftRight, &N::linkLeftExit},
}};

// Indexed by the direction travelled, not by the side entered: a figure going up comes in from
// below, so row 0 starts at the neighbour's linkDownExit. Each row ends at the centre, where the
// next stroll begins.
const std::array<std::vector<N::Waypoint>, 4> kInbound = {{
    {&N::linkDownExit, &N::linkDownMid, &N::linkDownTop, &N::botMid, &N::botRight, &N::centerPoint},
    {&N::linkLeftExit, &N::linkLeftRight, &N::exitLeft, &N::botLeft, &N::centerPoint},
    {&N::linkUpExit, &N::linkUpMid, &N::linkUpBot, &N::topLeft, &N::centerPoint},
    {&N::linkRightExit, &N::linkRightLeft, &N::exitRight, &N::botRight, &N::centerPoint},
}};

// The stroll's candidates; the last, botLeft, is never drawn.
const std::array<N::Waypoint, 8> kWanderPoints = {&N::topLeft, &N::exitLeft,  &N::botRight, &N::topRight,
                                                  &N::exitTop, &N::exitRight, &N::botMid,   &N::botLeft};

// Returned by reference for directions without a slot, so it has to outlive the call.
const std::vector<N::Waypoint> kNoRoute;

} // namespace

Direction NavPointManager::Opposite(Direction direction) {
    switch (direction) {
    case Direction::isUp: return Direction::isDown;
    case Direction::isRight: return Direction::isLeft;
    case Direction::isDown: return Direction::isUp;
    case Direction::isLeft: return Direction::isRight;
    default: return Direction::notANeighbor;
    }
}

// Changes this node only. A two-way link also needs AddNeighbour on the other node with the same
// direction: after isRight here, the other node gets its isLeft slot.
void NavPointManager::LinkRoutes(Direction direction, NavPointManager* neighbour) {
    if (!IsSlot(direction)) return;
    neighbours[Slot(direction)] = neighbour;
    // The flag does not follow the neighbour's lifetime. If that node goes, the slot can still be
    // drawn, and the trip has outbound points but no inbound ones, which Movement::Update treats
    // as no way out.
    availableRoutes[Slot(direction)] = true;
}

void NavPointManager::AddNeighbour(Direction direction, NavPointManager* neighbour) { LinkRoutes(Opposite(direction), neighbour); }

void NavPointManager::ClearConnections() {
    neighbours = {};
    availableRoutes = {};
}

NavPointManager* NavPointManager::GetNextBase(Direction direction) const {
    return IsSlot(direction) ? neighbours[Slot(direction)].get() : nullptr;
}

const std::vector<N::Waypoint>& NavPointManager::OutboundRoute(Direction direction) {
    return IsSlot(direction) ? kOutbound[Slot(direction)] : kNoRoute;
}

const std::vector<N::Waypoint>& NavPointManager::InboundRoute(Direction direction) {
    return IsSlot(direction) ? kInbound[Slot(direction)] : kNoRoute;
}

rt::Vec3 NavPointManager::PositionOf(Waypoint waypoint) const {
    // A waypoint the scene left out is taken as the node itself, so a figure never walks off.
    const rt::SceneObject* point = (this->*waypoint).get();
    return point ? point->WorldPosition() : gameObject().WorldPosition();
}

std::vector<rt::Vec3> NavPointManager::Positions(const std::vector<Waypoint>& route) const {
    std::vector<rt::Vec3> positions;
    positions.reserve(route.size());
    for (Waypoint w : route) positions.push_back(PositionOf(w));
    return positions;
}

NavObject NavPointManager::CreateExitRoute() {
    NavObject trip;
    // Drawing until a linked slot comes up is the same as drawing among the linked slots; a
    // room without links would never stop drawing, so it stays where it is.
    if (std::none_of(availableRoutes.begin(), availableRoutes.end(), [](bool r) { return r; })) return trip;
    rt::Random& random = scene().presentationRandom();
    Direction d = Direction::notANeighbor;
    // Both ends of the range can be drawn, which covers the four slots; the check above guarantees
    // that one of them ends the loop.
    do d = static_cast<Direction>(random.Between(0, 3));
    while (!availableRoutes[Slot(d)]);
    trip.currentDirection = d;
    trip.outboundWaypoints = Positions(OutboundRoute(d));
    trip.nextBase = neighbours[Slot(d)];
    // The direction is passed on unturned, because the inbound table already allows for the change
    // of side.
    if (NavPointManager* next = trip.nextBase.get()) trip.inboundWaypoints = next->Positions(InboundRoute(d));
    return trip;
}

std::vector<rt::Vec3> NavPointManager::Wander() {
    rt::Random& random = scene().presentationRandom();
    const int length = random.Between(1, 6);
    std::vector<Waypoint> route;
    for (int k = 0; k < length; ++k) {
        Waypoint point = kWanderPoints[static_cast<std::size_t>(random.Between(0, 6))];
        // Replaces a repeat of the previous point, and the last point, by the centre. With length
        // 3 and the draws topLeft, topLeft, botMid, the route is topLeft, centre, centre; with
        // length 1 it is just the centre, so the route is never empty.
        if ((k > 0 && point == route.back()) || k == length - 1) point = &N::centerPoint;
        route.push_back(point);
    }
    return Positions(route);
}

} // namespace myrmica
