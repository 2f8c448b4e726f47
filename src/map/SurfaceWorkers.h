#pragma once
#include <vector>

#include "map/ResType.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

// What a harvested tile needs of the strip of ground above the nest (WorkersTop): workers
// carrying the tile's goods for as long as it is harvested. While the scene has none, no
// figures are shown.
class SurfaceWorkers {
public:
    virtual ~SurfaceWorkers() = default;
    // The figures made for one tile, for the tile to hand back when its harvest ends.
    virtual std::vector<rt::Weak<rt::SceneObject>> SpawnWorkers(ResType type) = 0;
    virtual void KillWorkers(const std::vector<rt::Weak<rt::SceneObject>>& list) = 0;
};

} // namespace myrmica
