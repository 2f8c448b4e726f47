#pragma once

namespace myrmica {

class Tile;

// The rival nest screen (AINestPopUp) as the live fight sees it when it was opened from there.
class RivalNestScreen {
public:
    virtual ~RivalNestScreen() = default;
    // Builds the screen again for the tile (after a fight).
    virtual void SetupMenu(Tile* tile) = 0;
    // Closes it as its own close control would.
    virtual void ExternalClose() = 0;
};

} // namespace myrmica
