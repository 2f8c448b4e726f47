#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Vector.h"

namespace myrmica {

class Tile;

// What the map needs of the rival colonies' controller (AIController). While the scene has
// none, nothing is handed back and nobody is named.
class MapRivals {
public:
    virtual ~MapRivals() = default;
    // Ants or food coming home to colony `activeId`: type "worker", "soldier", "deadworker",
    // "deadsoldier", "threat", "chd" or "prot".
    virtual void Receiver(int activeId, std::string_view type, int amount, int threat) = 0;
    virtual std::string GetAIName(int activeId) = 0;
    // The nest tile of colony `aiid` once the map knows it, else nullptr (the foragers' figures
    // wait in QueueForagers until the nests are found again after a load).
    virtual Tile* SpawnAnts(int aiid) = 0;
    // The colony's species as its AntRole value (10 a drone colony, 11 to 14 the four rival
    // species); 0 when no colony has that id.
    virtual int GetAntType(int aiid) = 0;
    // A tile whose rival foragers are shown once their colony's nest is known (tilestospawnants).
    virtual void QueueForagers(Tile& tile) = 0;
    virtual rt::Color GetAntColor(int colorIndex) = 0;
    // The nest tiles of the active colonies that are enslaved or were founded by drones, in
    // the order of the active list; the player keeps knowing them after the winter.
    virtual std::vector<Tile*> EnslavedAndDroneNestTiles() = 0;
};

} // namespace myrmica
