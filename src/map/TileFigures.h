#pragma once
#include <vector>

#include "map/ResType.h"
#include "runtime/Vector.h"

namespace myrmica {

class Tile;

// The ant figures that walk to and from one tile (the tile object's figure spawner, which the
// map presentation provides). They are decoration that no rule reads; a tile without a spawner
// shows none.
class TileFigures {
public:
    virtual ~TileFigures() = default;
    // The colony's workers walking between home and the tile, carrying `load` (None: nothing).
    virtual void SpawnHarvestAnts(ResType load) = 0;
    // Rival foragers walking between their colony's nest and the tile, drawn for the colony's
    // species (its AntRole value, see MapRivals::GetAntType).
    virtual void SpawnRivalForagers(const Tile& nest, int species) = 0;
    // Rival soldiers raiding the tile, standing on it in their colony's colour; and gone.
    virtual void ShowRivalSoldiers(int species, rt::Color tint) = 0;
    virtual void KillRivalSoldiers() = 0;
    // Removes every figure of the two walking kinds above.
    virtual void KillAnts() = 0;
    // The surface workers of the top bar while the tile is harvested.
    virtual void SpawnTopWorkers(ResType load) = 0;
    virtual void KillTopWorkers() = 0;
    // A party walking out from home that vanishes on arrival.
    virtual void SpawnDiscoveryAnts(bool soldiers) = 0;
    // Workers walking between an outpost and the neighbours it gathers from.
    virtual void SpawnOutpostAnts(const std::vector<Tile*>& targets) = 0;
    virtual void KillOutpostAnts() = 0;
};

} // namespace myrmica
