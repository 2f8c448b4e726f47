/*
 * Puts together the exploring pop-up: the shared card and tile header, the chance panels, and two
 * send buttons side by side. An ExploreHandler on the card's root holds the state; the
 * ModelBinding reads it for display, and presses return to it as numbers through ButtonPress.
 */
#include "scene/MapExploreCard.h"

#include "map/ExploreHandler.h"
#include "map/Tile.h"
#include "runtime/ui/Label.h"
#include "scene/ControlWiring.h"
#include "scene/MapCards.h"
#include "scene/MapChancePanels.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/MenuController.h"
#include "ui/ModelBinding.h"

namespace myrmica::mapcards {

void BuildExploreCard(rt::SceneObject& screen, MenuController& menus) {
    Card card = MakeCard(screen, "ExplorePopUp", "Map/ExploreTitle", 640.f);
    auto& popUp = card.root.AddComponent<ExploreHandler>();
    popUp.router.Set(&menus);
    auto& binding = card.root.AddComponent<ModelBinding>();
    TileHeader(card.body, binding, [&popUp] { return popUp.currentTile(); });
    auto& chances = kit::Box(card.body, "ChancesLabel", {0.5f, 0.f}, {0.f, 262.f}, {740.f, 40.f}, {0.5f, 0.f});
    kit::Term(chances, "Map/Chances", 30.f, palette::kSand);
    ChancePanels(card.body, binding, popUp, 305.f);
    // The two buttons split the 820 wide card evenly: 40 to 400 and 420 to 780, with margins of 40
    // and a gap of 20.
    rt::Button& workers = CardButton(card.body, "sendWorkers", "Button/Send 10 Workers", {40.f, -40.f}, {360.f, 120.f}, true, "🐜");
    rt::Button& soldiers = CardButton(card.body, "sendSoldiers", "Button/Send 5 Soldiers", {420.f, -40.f}, {360.f, 120.f}, false, "⚔️");
    // The smaller type goes to the button's label, which is found by name: each button must have a
    // child called "Text" that carries a Label.
    for (rt::Button* b : {&workers, &soldiers}) b->gameObject().Find("Text")->GetComponent<rt::Label>()->fontSize = 34.f;
    binding.Button(workers, [&popUp] { return popUp.sendWorkers; });
    binding.Button(soldiers, [&popUp] { return popUp.sendSoldiers; });
    const wiring::Refresh refresh = wiring::Binding(binding);
    // The numbers are the handler's codes for the controls: 0 sends workers, 1 sends soldiers and
    // 2 closes.
    wiring::Wire(popUp, "sendWorkers", workers, refresh, [&popUp] { popUp.ButtonPress(0); });
    wiring::Wire(popUp, "sendSoldiers", soldiers, refresh, [&popUp] { popUp.ButtonPress(1); });
    wiring::Wire(popUp, "closeButton", card.close, refresh, [&popUp] { popUp.ButtonPress(2); });
    menus.exploreMenu = &popUp;
}

} // namespace myrmica::mapcards
