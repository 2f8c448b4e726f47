#pragma once
#include <array>

#include "nest/Direction.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"

namespace myrmica {

// A room's navigation node: which rooms it is joined to, by direction slot. The grid fills the
// table as rooms are placed; the nest's ant figures walk along it.
class NavPointManager : public rt::Component {
public:
    // Slot `direction` leads to `neighbour`. Directions other than the four slots do nothing.
    void LinkRoutes(Direction direction, NavPointManager* neighbour);
    // The same on the opposite slot: the neighbour reached this node by `direction`.
    void AddNeighbour(Direction direction, NavPointManager* neighbour);
    void ClearConnections();
    // The node linked in slot `direction`, or nullptr.
    NavPointManager* GetNextBase(Direction direction) const;

    std::array<bool, 4> availableRoutes{};
    std::array<rt::Weak<NavPointManager>, 4> neighbours{};

    static Direction Opposite(Direction direction);
};

} // namespace myrmica
