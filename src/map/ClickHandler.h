#pragma once
#include "core/Hooks/ErrorPopUp.h"
#include "core/SceneHook.h"
#include "map/MapMenuRouter.h"
#include "map/NestReturn.h"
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
    // The tile whose trigger area this is.
    Tile* OwnerTile() const;

    SceneHook<MapMenuRouter> router;
    SceneHook<ErrorPopUp> errorPopUp;
    SceneHook<NestReturn> backToNest;

private:
    // What the tap does; TileWasClicked tells the scene's action observer around it.
    void Clicked();
    void Open(const char* menu, Tile& tile);
    void Error(int type);
};

} // namespace myrmica
