/*
 * Builds the scouting card and registers it with the menu controller. A ScoutPopUp on the card's
 * root holds the worker count and the accuracy text, a ModelBinding reads them for display, and
 * the buttons call back into the pop-up.
 */
#include "scene/MapScoutCard.h"

#include "core/Terms.h"
#include "map/ScoutPopUp.h"
#include "map/Tile.h"
#include "runtime/Scene.h"
#include "scene/ControlWiring.h"
#include "scene/MapCards.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/MenuController.h"
#include "ui/ModelBinding.h"

namespace myrmica::mapcards {

void BuildScoutCard(rt::SceneObject& screen, MenuController& menus, rt::SceneObject& scoutButton) {
    Card card = MakeCard(screen, "ScoutPopUp", "Map/ScoutTitle", 560.f);
    auto& popUp = card.root.AddComponent<ScoutPopUp>();
    popUp.router.Set(&menus);
    // This control belongs to the map screen and not to the card, so the pop-up has to be handed
    // it from outside.
    popUp.scoutButton = &scoutButton;
    auto& binding = card.root.AddComponent<ModelBinding>();
    auto& explain = kit::Box(card.body, "Explain", {0.5f, 0.f}, {0.f, 110.f}, {740.f, 90.f}, {0.5f, 0.f});
    kit::Term(explain, "Map/ScoutExplain", 32.f, palette::kCream);
    Chooser chooser = MakeChooser(card.body, binding, 215.f, [&popUp] { return popUp.amountofWorkers; });
    rt::Scene& scene = screen.scene();
    auto& accuracy = kit::Box(card.body, "text_accuracy", {0.5f, 0.f}, {0.f, 335.f}, {700.f, 44.f}, {0.5f, 0.f});
    binding.Text(kit::Text(accuracy, {}, 34.f, palette::kAmber, true),
                 [&popUp, &scene] { return Term(scene, "Map/Accuracy") + " " + popUp.text_accuracy; });
    rt::Button& send = CardButton(card.body, "sendWorkersButton", "Button/Send", {60.f, -40.f}, {700.f, 120.f}, true, "🔍");
    // Each of these three buttons is linked twice: here its state is read from the pop-up, and
    // below its press is sent there.
    binding.Button(chooser.minus, [&popUp] { return popUp.minusButton; });
    binding.Button(chooser.plus, [&popUp] { return popUp.plusButton; });
    binding.Button(send, [&popUp] { return popUp.sendWorkersButton; });
    const wiring::Refresh refresh = wiring::Binding(binding);
    wiring::Wire(popUp, "minusButton", chooser.minus, refresh, [&popUp] { popUp.MinusWasPressed(); });
    wiring::Wire(popUp, "plusButton", chooser.plus, refresh, [&popUp] { popUp.PlusWasPressed(); });
    // Sending and closing share one handler and differ by the number alone: 0 sends, 1 closes.
    wiring::Wire(popUp, "sendWorkersButton", send, refresh, [&popUp] { popUp.ButtonPress(0); });
    wiring::Wire(popUp, "closeButton", card.close, refresh, [&popUp] { popUp.ButtonPress(1); });
    // Set during building, since BuildMapScene reads it afterwards to hide the corner controls
    // while this card is shown.
    menus.scoutMenu = &popUp;
}

} // namespace myrmica::mapcards
