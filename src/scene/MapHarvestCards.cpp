/*
 * Builds two worker choosers of the same layout, one for plain harvesting and one for the outpost.
 * Each has its own HarvestPopup, which holds the chosen number and the turns shown. What differs
 * is passed in: the name, the title and the two functions run by the send and close buttons. One
 * chooser is then handed to the menu controller and the other to the outpost pop-up.
 */
#include "scene/MapHarvestCards.h"

#include <functional>
#include <string>

#include "core/Terms.h"
#include "map/HarvestPopup.h"
#include "map/LongPress.h"
#include "map/OutpostPopUp.h"
#include "map/Tile.h"
#include "runtime/Scene.h"
#include "scene/ControlWiring.h"
#include "scene/MapCards.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/MenuController.h"
#include "ui/ModelBinding.h"

namespace myrmica::mapcards {

namespace {

// A worker chooser card; its user says what its send and close controls do.
HarvestPopup& BuildHarvestCard(rt::SceneObject& screen, std::string name, std::string titleKey, MenuController& menus,
                               std::function<void(HarvestPopup&)> send, std::function<void(HarvestPopup&)> close) {
    Card card = MakeCard(screen, std::move(name), std::move(titleKey), 640.f);
    auto& popUp = card.root.AddComponent<HarvestPopup>();
    popUp.router.Set(&menus);
    auto& binding = card.root.AddComponent<ModelBinding>();
    TileHeader(card.body, binding, [&popUp] { return popUp.currentTile(); });
    auto& chooserLabel = kit::Box(card.body, "WorkersLabel", {0.5f, 0.f}, {0.f, 262.f}, {700.f, 44.f}, {0.5f, 0.f});
    kit::Term(chooserLabel, "Map/Workers", 32.f, palette::kSand);
    Chooser chooser = MakeChooser(card.body, binding, 310.f, [&popUp] { return popUp.amountofWorkers; });
    // Plus and minus get their LongPress here with the pop-up as its target; further down they are
    // only named, not wired to an action as send and close are.
    for (rt::Button* b : {&chooser.minus, &chooser.plus}) b->gameObject().AddComponent<LongPress>().instance = &popUp;
    rt::Scene& scene = screen.scene();
    auto& turns = kit::Box(card.body, "textTurnsUntilDone", {0.5f, 0.f}, {0.f, 430.f}, {700.f, 44.f}, {0.5f, 0.f});
    binding.Text(kit::Text(turns, {}, 32.f, palette::kCream),
                 [&popUp, &scene] { return Term(scene, "Map/TurnsUntilDone") + " " + popUp.textTurnsUntilDone; });
    rt::Button& sendButton = CardButton(card.body, "sendWorkersButton", "Button/Harvest", {60.f, -40.f}, {700.f, 120.f}, true, "🐜");
    // The state of these three buttons is read from the pop-up's own fields, so its rules about
    // the number decide it rather than this layout.
    binding.Button(chooser.minus, [&popUp] { return popUp.minusButton; });
    binding.Button(chooser.plus, [&popUp] { return popUp.plusButton; });
    binding.Button(sendButton, [&popUp] { return popUp.sendWorkersButton; });
    wiring::Name(popUp, "minusButton", chooser.minus);
    wiring::Name(popUp, "plusButton", chooser.plus);
    const wiring::Refresh refresh = wiring::Binding(binding);
    // The function is moved into the handler, which then owns it; send must not be used after this
    // line.
    wiring::Wire(popUp, "sendWorkersButton", sendButton, refresh, [&popUp, send = std::move(send)] { send(popUp); });
    wiring::Wire(popUp, "closeButton", card.close, refresh, [&popUp, close = std::move(close)] { close(popUp); });
    return popUp;
}

} // namespace

void BuildHarvestMenus(rt::SceneObject& screen, MenuController& menus, OutpostPopUp& outpost) {
    // The plain chooser passes both presses to the pop-up itself: 0 sends, 1 closes.
    menus.harvestMenu = &BuildHarvestCard(
        screen, "HarvestPopUp", "Map/HarvestTitle", menus, [](HarvestPopup& menu) { menu.ButtonPress(0); },
        [](HarvestPopup& menu) { menu.ButtonPress(1); });

    // The outpost's worker chooser sends with the outpost's own button.
    outpost.harvestpopup = &BuildHarvestCard(
        screen, "OutpostHarvestPopUp", "Map/FetchTitle", menus, [&outpost](HarvestPopup&) { outpost.SendWorkersToHarvest(); },
        [&menus](HarvestPopup& chooser) {
            // Closing comes first, so that the call after it has the last word on the back-to-nest
            // button.
            chooser.CloseMenu();
            menus.ToggleBackToNestButton(false); // the outpost card is still open
        });
}

} // namespace myrmica::mapcards
