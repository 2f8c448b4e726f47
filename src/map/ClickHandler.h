#pragma once
#include "runtime/Component.h"

namespace myrmica {

class Tile;

// Sits on a tile's clickable trigger area. Disabled until the tile is revealed and unlocked, so
// hidden tiles cannot be tapped.
class ClickHandler : public rt::Component {
public:
    // The tile whose trigger area this is.
    Tile* OwnerTile() const;
};

} // namespace myrmica
