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
    virtual rt::Color GetAntColor(int colorIndex) = 0;
    // The nest tiles of the active colonies that are enslaved or were founded by drones, in
    // the order of the active list; the player keeps knowing them after the winter.
    virtual std::vector<Tile*> EnslavedAndDroneNestTiles() = 0;
};

} // namespace myrmica
