#pragma once
#include "runtime/Component.h"

namespace myrmica {

class Tile;

// Sits on a tile's clickable trigger area. Disabled until the tile is revealed and unlocked, so
// hidden tiles cannot be tapped.
class ClickHandler : public rt::Component {
public:
    // The player tapped the tile's hex plate: opens the pop-up that fits the tile's state, or
    // tells why nothing can be done.
    void TileWasClicked();
    void RemoveShade();
    Tile* OwnerTile() const;
};

} // namespace myrmica
