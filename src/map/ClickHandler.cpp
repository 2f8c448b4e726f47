#include "map/ClickHandler.h"

#include "map/Tile.h"
#include "runtime/SceneObject.h"

namespace myrmica {

Tile* ClickHandler::OwnerTile() const { return gameObject().GetComponentInParent<Tile>(); }

} // namespace myrmica
