/*
 * Assembles one pop-up from the shared card parts and ties it to a CancelHarvest component on the
 * card's root. The texts are read from that component through a ModelBinding, and presses go back
 * to it through ButtonPress, with the same binding passed along as the refresh. The menu
 * controller gets the finished pop-up at the end.
 */
#include "scene/MapCancelHarvestCard.h"

#include "core/Terms.h"
#include "map/CancelHarvest.h"
#include "map/Tile.h"
#include "runtime/Scene.h"
#include "scene/ControlWiring.h"
#include "scene/MapCards.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/MenuController.h"
#include "ui/ModelBinding.h"

namespace myrmica::mapcards {

void BuildCancelHarvestCard(rt::SceneObject& screen, MenuController& menus) {
    Card card = MakeCard(screen, "CancelHarvest", "Map/CancelHarvestTitle", 520.f);
    auto& popUp = card.root.AddComponent<CancelHarvest>();
    popUp.router.Set(&menus);
    auto& binding = card.root.AddComponent<ModelBinding>();
    TileHeader(card.body, binding, [&popUp] { return popUp.currentTile(); });
    rt::Scene& scene = screen.scene();
    auto& ants = kit::Box(card.body, "antsOnTileText", {0.5f, 0.f}, {0.f, 280.f}, {700.f, 50.f}, {0.5f, 0.f});
    // The term is looked up inside the function, so each evaluation joins the current wording to
    // the current count.
    binding.Text(kit::Text(ants, {}, 36.f, palette::kCream, true),
                 [&popUp, &scene] { return Term(scene, "Map/AntsOnTile") + " " + popUp.antsOnTileText; });
    rt::Button& callBack = CardButton(card.body, "returnButton", "Button/CallBack", {60.f, -40.f}, {700.f, 120.f}, true, "↩️");
    const wiring::Refresh refresh = wiring::Binding(binding);
    // ButtonPress tells the controls apart by number alone: 0 calls the ants back, 17 is the close
    // control.
    wiring::Wire(popUp, "returnButton", callBack, refresh, [&popUp] { popUp.ButtonPress(0); });
    wiring::Wire(popUp, "closeButton", card.close, refresh, [&popUp] { popUp.ButtonPress(17); });
    menus.cancelHarvestMenu = &popUp;
}

} // namespace myrmica::mapcards
