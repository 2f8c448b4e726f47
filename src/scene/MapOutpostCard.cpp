/*
 * Builds the outpost pop-up as three layers in one card body: building an outpost, managing it,
 * and confirming that it is to be dismantled. An OutpostPopUp on the card's root holds the state.
 * A ModelBinding beside it reads that state through small functions to fill the texts and to show
 * or hide each layer, and the wired buttons call back into the pop-up. Each layer follows its own
 * flag in the pop-up, so the choice of what is visible is made there and not here. The functions
 * keep references to the pop-up, so it has to live as long as the controls that use it.
 */
#include "scene/MapOutpostCard.h"

#include <string>

#include "core/Terms.h"
#include "map/ExploreHandler.h"
#include "map/OutpostPopUp.h"
#include "map/Tile.h"
#include "runtime/Scene.h"
#include "scene/ControlWiring.h"
#include "scene/MapCards.h"
#include "scene/MapChancePanels.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/MenuController.h"
#include "ui/ModelBinding.h"

namespace myrmica::mapcards {

namespace {

// One of the three buttons side by side at the card's foot: no icon, their whole width for
// words at one size in every language.
rt::Button& SmallButton(rt::SceneObject& parent, std::string name, std::string term, float x) {
    // Anchored to the bottom-left corner with y growing downwards, so -40 lifts the button off the
    // edge. The callers pass x = 40, 290 and 540: at 240 wide, the first ends at 280 and leaves a
    // gap of 10 before the next.
    auto& o = kit::Box(parent, std::move(name), {0.f, 1.f}, {x, -40.f}, {240.f, 110.f}, {0.f, 1.f});
    kit::ButtonStyle style = kit::SecondaryButton();
    style.fontSize = 30.f;
    return kit::Button(o, std::move(term), style);
}

} // namespace

OutpostPopUp& BuildOutpostCard(rt::SceneObject& screen, MenuController& menus) {
    Card card = MakeCard(screen, "OutpostPopUp", "Map/OutpostTitle", 700.f);
    auto& popUp = card.root.AddComponent<OutpostPopUp>();
    popUp.router.Set(&menus);
    auto& binding = card.root.AddComponent<ModelBinding>();
    const wiring::Refresh refresh = wiring::Binding(binding);
    // Takes a function and not a tile, because the card is built once while the current tile
    // changes with use.
    TileHeader(card.body, binding, [&popUp] { return popUp.currentTile(); });
    rt::Scene& scene = screen.scene();

    // Building: the chances around the tile, the cost and the nest's price per turn.
    auto& build = kit::Fill(card.body, "constructionGroup");
    // The chances have a model and a binding of their own on this object, apart from the card's
    // binding that fills the other texts.
    auto& chanceObject = kit::Fill(build, "localHandler");
    auto& chances = chanceObject.AddComponent<ExploreHandler>();
    auto& chanceBinding = chanceObject.AddComponent<ModelBinding>();
    auto& around = kit::Box(chanceObject, "ChancesLabel", {0.5f, 0.f}, {0.f, 262.f}, {740.f, 40.f}, {0.5f, 0.f});
    kit::Term(around, "Map/ChancesAround", 30.f, palette::kSand);
    ChancePanels(chanceObject, chanceBinding, chances, 305.f);
    popUp.localHandler = &chances;
    // Two lines in German and Spanish.
    auto& cost = kit::Box(build, "Cost", {0.5f, 0.f}, {0.f, 465.f}, {740.f, 66.f}, {0.5f, 0.f});
    // The terms are looked up inside the function, not stored while building, so the line is put
    // together from the scene's words and the pop-up's current price whenever it is evaluated.
    binding.Text(kit::Text(cost, {}, 30.f, palette::kCream), [&popUp, &scene] {
        return Term(scene, "Map/OutpostCost") + "   " + Term(scene, "Map/NestHealthPerTurn") + " " + popUp.nh_malus_text;
    });
    rt::Button& construct = CardButton(build, "constructButton", "Button/BuildOutpost", {60.f, -40.f}, {700.f, 120.f}, true, "🛖");
    wiring::Wire(popUp, "constructButton", construct, refresh, [&popUp] { popUp.ConstructButtonDown(); });
    binding.Shown(build, [&popUp] { return popUp.constructionGroup; });

    // Managing: the store, the next gathering, fetching, upgrades, dismantling.
    auto& manage = kit::Fill(card.body, "outpostGroup");
    // One recipe for the three store boxes. The pointer to member picks which Collected of the
    // pop-up a box shows, so another kind of store needs just one more call with its own x.
    auto stored = [&](std::string name, float x, const char* emoji, OutpostPopUp::Collected OutpostPopUp::*field) {
        auto& o = kit::Box(manage, std::move(name), {0.f, 0.f}, {x, 270.f}, {170.f, 80.f}, {0.f, 0.f});
        kit::Card(o, palette::kEarthDeep, 18.f);
        auto& icon = kit::Box(o, "Icon", {0.f, 0.5f}, {10.f, 0.f}, {60.f, 60.f}, {0.f, 0.5f});
        kit::Emoji(icon, emoji);
        auto& text = kit::Box(o, "Text", {0.f, 0.5f}, {76.f, 0.f}, {90.f, 60.f}, {0.f, 0.5f});
        // This function outlives the call that makes it, so the field pointer is captured by
        // value; a reference to the parameter would dangle. The reference to popUp is fine to
        // keep, as it names the component and not a local.
        binding.Text(kit::Text(text, {}, 38.f, palette::kAmber, true), [&popUp, field] { return (popUp.*field).text; });
        binding.Shown(o, [&popUp, field] { return (popUp.*field).shown; });
    };
    // Boxes are 170 wide at x = 40, 220 and 400, which leaves gaps of 10. The places are fixed:
    // when the first box is hidden, the second stays at 220 and does not close up.
    stored("collected_chd", 40.f, "🍯", &OutpostPopUp::collected_chd);
    stored("collected_prot", 220.f, "🍖", &OutpostPopUp::collected_prot);
    stored("collected_Mat", 400.f, "🪵", &OutpostPopUp::collected_Mat);
    auto& storage = kit::Box(manage, "maxStorage", {0.f, 0.f}, {590.f, 270.f}, {190.f, 80.f}, {0.f, 0.f});
    binding.Text(kit::Text(storage, {}, 34.f, palette::kCream, true), [&popUp] { return popUp.maxStorage; });
    auto& next = kit::Box(manage, "turnsuntilharvest", {0.5f, 0.f}, {0.f, 365.f}, {740.f, 44.f}, {0.5f, 0.f});
    binding.Text(kit::Text(next, {}, 30.f, palette::kSand),
                 [&popUp, &scene] { return Term(scene, "Map/NextGathering") + " " + popUp.turnsuntilharvest; });
    rt::Button& collect = CardButton(manage, "collectButton", "Button/EmptyStorage", {40.f, -180.f}, {740.f, 110.f}, true, "🐜");
    // The button's state is read from the pop-up here, while the press is wired separately on the
    // next line. The three small buttons below have no such state binding.
    binding.Button(collect, [&popUp] { return popUp.collectButton; });
    wiring::Wire(popUp, "collectButton", collect, refresh, [&popUp] { popUp.HarvestButton(); });
    rt::Button& upgrade = SmallButton(manage, "upgradeCHDButton", "Button/UpgradeCHD", 40.f);
    // A press makes two calls in this order. The upgrade call takes no argument, so the first call
    // is where this press names the room; adding scouts works the same way with ScoutRoom.
    wiring::Wire(popUp, "upgradeCHDButton", upgrade, refresh, [&popUp] {
        popUp.OpenBuildRoomMenu(OutpostRoom::CHDRoom);
        popUp.UpgradeCHDHarvesting();
    });
    rt::Button& scouts = SmallButton(manage, "addScoutsButton", "Button/AddScouts", 290.f);
    wiring::Wire(popUp, "addScoutsButton", scouts, refresh, [&popUp] {
        popUp.OpenBuildRoomMenu(OutpostRoom::ScoutRoom);
        popUp.AddScouts();
    });
    rt::Button& destroy = SmallButton(manage, "destroyButton", "Button/Dismantle", 540.f);
    // The first of two steps: DestroyOutpost itself is wired to the confirm button further down.
    wiring::Wire(popUp, "destroyButton", destroy, refresh, [&popUp] { popUp.DestroyButtonDown(); });
    binding.Shown(manage, [&popUp] { return popUp.outpostGroup; });

    // Dismantling asks once more.
    auto& confirm = kit::Fill(card.body, "confirmDestruction");
    auto& question = kit::Box(confirm, "Question", {0.5f, 0.f}, {0.f, 280.f}, {740.f, 120.f}, {0.5f, 0.f});
    kit::Term(question, "Map/ConfirmDismantle", 36.f, palette::kCream, true);
    // Two halves of a 740 wide row: this one runs from 40 to 400, and the other starts at 420 and
    // ends at 780.
    rt::Button& yes = CardButton(confirm, "confirmButton", "Button/Dismantle", {40.f, -40.f}, {360.f, 120.f}, true, "🔨");
    rt::Button& no = CardButton(confirm, "cancelButton", "Button/Keep", {420.f, -40.f}, {360.f, 120.f}, false);
    wiring::Wire(popUp, "confirmButton", yes, refresh, [&popUp] { popUp.DestroyOutpost(); });
    wiring::Wire(popUp, "cancelButton", no, refresh, [&popUp] { popUp.CancelDestruction(); });
    binding.Shown(confirm, [&popUp] { return popUp.confirmDestruction; });
    wiring::Wire(popUp, "closeButton", card.close, refresh, [&popUp] { popUp.CloseOutpostMenu(); });
    // BuildMapScene later goes through the controller's menus to make each hide the corner
    // controls while it is shown, and it skips null ones. This must therefore be set before that
    // loop runs.
    menus.outpostMenu = &popUp;
    return popUp;
}

} // namespace myrmica::mapcards
