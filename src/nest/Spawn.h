#pragma once
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

class NavPointManager;

// A place where nest figures are born: a room's navigation node and its centre object.
struct Spawn {
    rt::Weak<NavPointManager> navComponent;
    rt::Weak<rt::SceneObject> spawnObject;
};

} // namespace myrmica
