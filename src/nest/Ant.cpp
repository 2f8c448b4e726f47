#include "nest/Ant.h"

#include "nest/NavPointManager.h"

namespace myrmica {

void Ant::AddNewPoint(NavPointManager* node, rt::SceneObject* center) { spawn.push_back(Spawn{node, center}); }

} // namespace myrmica
