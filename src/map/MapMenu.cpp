#include "map/MapMenu.h"

#include "map/Constants/GameColors.h"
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
    // A tile still marked as the one being looked at gets its own outline back; an order given
    // has already marked it otherwise.
    if (Tile* t = currentTile_.get(); t && t->BorderColor() == Constants::GameColors::Red) t->SetBorderColor(t->borderColor);
    currentTile_ = nullptr;
    if (MapMenuRouter* r = router.Get(scene())) r->ToggleBackToNestButton(true);
    gameObject().SetActive(false);
}

bool MapMenu::Call(std::string_view operation, std::optional<int>) {
    if (operation != "CloseMenu") return false;
    CloseMenu();
    return true;
}

} // namespace myrmica
