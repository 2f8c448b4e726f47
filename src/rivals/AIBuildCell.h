#pragma once
#include "nest/RoomType.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

class NavPointManager;

// One placed cell of the rival nest view. Nothing of it is stored: the view is built again from
// the colony's room list every time it opens.
struct AIBuildCell {
    bool isObstacle = false;
    RoomType roomType = RoomType::foodstorage;
    bool isActive = false;
    rt::Weak<NavPointManager> navPoint;
    rt::Weak<rt::SceneObject> cell;
};

} // namespace myrmica
