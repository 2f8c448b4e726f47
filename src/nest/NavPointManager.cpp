#include "nest/NavPointManager.h"

namespace myrmica {

namespace {

bool IsSlot(Direction d) { return d >= Direction::isUp && d <= Direction::isLeft; }

std::size_t Slot(Direction d) { return static_cast<std::size_t>(d); }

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

void NavPointManager::LinkRoutes(Direction direction, NavPointManager* neighbour) {
    if (!IsSlot(direction)) return;
    neighbours[Slot(direction)] = neighbour;
    availableRoutes[Slot(direction)] = true;
}

void NavPointManager::AddNeighbour(Direction direction, NavPointManager* neighbour) {
    LinkRoutes(Opposite(direction), neighbour);
}

void NavPointManager::ClearConnections() {
    neighbours = {};
    availableRoutes = {};
}

NavPointManager* NavPointManager::GetNextBase(Direction direction) const {
    return IsSlot(direction) ? neighbours[Slot(direction)].get() : nullptr;
}

} // namespace myrmica
