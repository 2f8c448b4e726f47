/*
 * Routes a menu name and a tile to one map pop-up, with `lockMap` as the shared gate. OpenMenu
 * locks the map before it hands the tile to the pop-up, and a locked map refuses further requests.
 * ToggleBackToNestButton(true) is what unlocks it, so each path that ends without a pop-up has to
 * call it.
 */
#include "ui/MenuController.h"

#include <string>

#include "map/Constants/GameColors.h"
#include "map/Tile.h"
#include "runtime/Scene.h"

namespace myrmica {

MenuController* MenuController::instance(const rt::Scene& scene) { return scene.Instance<MenuController>(); }

bool MenuController::OnAttach() {
    scene().SetInstance(this);
    return true;
}

void MenuController::OnDestroy() { scene().ClearInstance(this); }

MapMenu* MenuController::MenuFor(std::string_view name, const Tile& tile) const {
    if (name == "cancelHarvest") return cancelHarvestMenu.get();
    if (name == "ainest") return aiNestMenu.get();
    if (name == "outpost") return outpostMenu.get();
    // A fight that is done opens the live fight screen instead (OpenMenu).
    if (name == "aifight") return tile.IsDone() ? nullptr : aiFightMenu.get();
    // Null for a finished fight, as for an unknown name, makes OpenMenu give up and unlock the
    // map.
    if (name == "preparefight") return tile.IsDone() ? nullptr : prepareFightMenu.get();
    if (name == "harvest") return harvestMenu.get();
    if (name == "explore") return exploreMenu.get();
    return nullptr;
}

void MenuController::OpenMenu(std::string_view name, Tile& tile) {
    if (lockMap) {
        scene().log().Message("MenuController.OpenMenu got no object: the map is locked");
        return;
    }
    tile.SetBorderColor(Constants::GameColors::Red);
    ToggleBackToNestButton(false);
    // Without a live fight screen this falls through to MenuFor, which returns null for a done
    // tile, so the map is unlocked again below.
    if ((name == "aifight" || name == "preparefight") && tile.IsDone()) {
        if (LiveFightPopUp* live = fightMenu.get()) {
            live->PrepareMenu(&tile);
            return;
        }
    }
    MapMenu* menu = MenuFor(name, tile);
    if (!menu) {
        // No pop-up would ever close and unlock the map again.
        scene().log().Warning("No map pop-up for \"" + std::string(name) + "\" on " + tile.name());
        tile.SetBorderColor(tile.borderColor);
        ToggleBackToNestButton(true);
        return;
    }
    menu->PrepareMenu(&tile);
}

void MenuController::OpenScoutingMenu() {
    MapMenu* menu = scoutMenu.get();
    // Checked before locking: a missing card must not leave the map locked.
    if (!menu || lockMap) return;
    // Like every other map pop-up, the scouting card keeps the map from opening a second one.
    ToggleBackToNestButton(false);
    menu->PrepareMenu(nullptr);
}

void MenuController::ToggleBackToNestButton(bool state) {
    // The lock follows `state` even when the control is gone.
    if (rt::SceneObject* control = backToNest.get()) control->SetActive(state);
    lockMap = !state;
}

MapMenu* MenuController::OpenPopUp() const {
    for (const rt::Weak<MapMenu>* menu :
         {&exploreMenu, &harvestMenu, &prepareFightMenu, &aiFightMenu, &aiNestMenu, &outpostMenu, &cancelHarvestMenu, &scoutMenu})
        if (MapMenu* m = menu->get(); m && m->gameObject().activeInHierarchy()) {
            // A pop-up opened over this one is the one to report.
            MapMenu* over = m->OpenOver();
            return over ? over : m;
        }
    return nullptr;
}

} // namespace myrmica
