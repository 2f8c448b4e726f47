#include "map/MapMenu.h"

#include "map/Tile.h"
#include "runtime/SceneObject.h"

namespace myrmica {

void MapMenu::PrepareMenu(Tile* clickedTile) {
    if (!clickedTile) return;
    currentTile_ = clickedTile;
    gameObject().SetActive(true);
    Setup();
}

void MapMenu::CloseMenu() {
    currentTile_ = nullptr;
    if (MapMenuRouter* r = router.Get(scene())) r->ToggleBackToNestButton(true);
    gameObject().SetActive(false);
}

bool MapMenu::Call(std::string_view operation, std::optional<int>) {
    if (operation != "CloseMenu") return false;
    // Closed without an order: the tile loses the mark of the one being looked at.
    if (Tile* t = currentTile_.get()) t->SetBorderColor(t->borderColor);
    CloseMenu();
    return true;
}

} // namespace myrmica
