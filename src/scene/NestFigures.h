#pragma once
#include "runtime/SceneObject.h"

namespace rt {
class Camera;
}

namespace myrmica {

class Ant;

// The walking figures of the nest (the colony's castes and the rival species), the surface
// drones with their waypoints and the two lanes of surface workers, handed to `ants`.
void BuildNestFigures(rt::Scene& scene, Ant& ants, rt::Camera& camera);

} // namespace myrmica
