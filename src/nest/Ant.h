#pragma once
#include <vector>

#include "nest/Spawn.h"
#include "runtime/Component.h"

namespace myrmica {

class NavPointManager;

// The nest display: where the colony's walking figures are born and live.
class Ant : public rt::Component {
public:
    // Every placed room of the player's nest becomes a place of birth, in placing order.
    void AddNewPoint(NavPointManager* node, rt::SceneObject* center);

    std::vector<Spawn> spawn;
};

} // namespace myrmica
