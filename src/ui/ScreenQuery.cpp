/*
 * Works out the names from the objects in the scene at the moment of the call and keeps nothing
 * between calls. A loading screen settles the answer alone; otherwise screen, pop-up and panel are
 * looked up independently.
 */
#include "ui/ScreenQuery.h"

#include "map/Tile.h"
#include "runtime/Scene.h"
#include "ui/BackToNest.h"
#include "ui/GUILink.h"
#include "ui/LoadScene.h"
#include "ui/MenuController.h"
#include "ui/OverlayPanel.h"

namespace myrmica {

ScreenState CurrentScreen(const rt::Scene& scene) {
    ScreenState state;
    if (scene.FindObjectOfType<LoadScene>()) {
        state.screen = "LoadScene";
        return state;
    }
    const auto* link = GUILink::instance(scene);
    if (!link) return state;
    // An object under an inactive parent counts as hidden.
    const auto shown = [](const rt::Weak<rt::SceneObject>& o) { return o && o->activeInHierarchy(); };
    const auto* map = BackToNest::instance(scene);
    // The order decides when several are active: the main menu wins over the map, and the map over
    // the nest.
    if (shown(link->mainMenu)) state.screen = "mainMenu";
    else if (map && map->MapShown()) state.screen = "map";
    else if (shown(link->gameCanvas)) state.screen = "nest";
    if (const auto* menus = MenuController::instance(scene))
        if (const MapMenu* popUp = menus->OpenPopUp()) state.popup = popUp->gameObject().name();
    if (const rt::SceneObject* panel = OverlayPanel::TopPanel(scene)) state.panel = panel->name();
    return state;
}

} // namespace myrmica
