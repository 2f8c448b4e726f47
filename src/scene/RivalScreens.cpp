/*
 * Builds the forager menu and the rival nest screen as trees of boxes, labels and buttons around
 * two pop-up components, AIFightPopup and AINestPopUp, which hold the state. A ModelBinding beside
 * each pop-up carries its fields into labels, visibility, button states and the strength bar;
 * presses go the other way, through wiring::Wire into a pop-up method. The closures keep
 * references to the pop-up and the widgets, so those must live as long as the binding uses them.
 * Creation order is also drawing order: what is made later lies on top.
 */
#include "scene/RivalScreens.h"

#include <functional>
#include <string>

#include "combat/LiveFightPopUp.h"
#include "core/Terms.h"
#include "map/Tile.h"
#include "rivals/AIController.h"
#include "rivals/AIFightPopup.h"
#include "rivals/AINestPopUp.h"
#include "runtime/Scene.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "scene/ControlWiring.h"
#include "scene/MapCards.h"
#include "scene/Palette.h"
#include "scene/RivalNestView.h"
#include "scene/UiKit.h"
#include "ui/BackToNest.h"
#include "ui/GUILink.h"
#include "ui/HidesWhileShown.h"
#include "ui/LiveFightPopUpView.h"
#include "ui/MenuController.h"
#include "ui/ModelBinding.h"

#ifndef MYRMICA_SUPPORT_ADDRESS
#error "the build configures the support address (MYRMICA_SUPPORT_ADDRESS)"
#endif

namespace myrmica {

namespace {

using namespace mapcards;

const rt::Color kVictoryGreen = rt::Color::Rgb(96, 186, 72);
const rt::Color kEnemyRed = rt::Color::Rgb(206, 66, 50);
// The rival nest screen's card, at the right; the nest view fills the rest.
constexpr float kNestCardWidth = 760.f;
constexpr float kNestCardHeight = 940.f;
// Kept free on both sides of the card, so the nest view is told that 760 + 2 * 24 = 808 units are
// taken.
constexpr float kNestCardMargin = 24.f;

// The button must have a child called "Text" that carries a label, since both results are
// dereferenced.
rt::Label& CaptionOf(rt::Button& button) { return *button.gameObject().Find("Text")->GetComponent<rt::Label>(); }

// The send controls take the font size the rules chose for their caption.
void BindFontSize(ModelBinding& binding, rt::Button& button, std::function<float()> size) {
    // The label is looked up once and the closure keeps a reference to it, so a run of the binding
    // only sets the size; the caption object must not be replaced afterwards.
    rt::Label& caption = CaptionOf(button);
    binding.Apply([&caption, size = std::move(size)] { caption.fontSize = size(); });
}

// The strength share on a bar, green for the colony against red for the rivals.
rt::Slider& ShareBar(rt::SceneObject& parent, float y, ModelBinding& binding, std::function<float()> share) {
    auto& o = kit::Box(parent, "attack_outcome", {0.5f, 0.f}, {0.f, y}, {720.f, 48.f}, {0.5f, 0.f});
    auto& slider = o.AddComponent<rt::Slider>();
    // Display only: the value comes from the share closure when the binding runs, not from the
    // player's drag.
    slider.interactable = false;
    slider.fillColor = kVictoryGreen;
    slider.backgroundColor = kEnemyRed;
    slider.handleColor = palette::kCream;
    slider.showHandle = true;
    binding.Apply([&slider, share = std::move(share)] { slider.SetValueWithoutNotify(share()); });
    return slider;
}

// Centres the text, with y counted down from the parent's top edge. With an empty term the label
// starts blank, for callers that bind its text; otherwise it shows the term.
rt::Label& CentredText(rt::SceneObject& parent, std::string name, float y, rt::Vec2 size, float fontSize, rt::Color color,
                       std::string term = {}) {
    auto& o = kit::Box(parent, std::move(name), {0.5f, 0.f}, {0.f, y}, size, {0.5f, 0.f});
    return term.empty() ? kit::Text(o, {}, fontSize, color, true) : kit::Term(o, std::move(term), fontSize, color, true);
}

// A row of the numbers: a picture, what it counts and the number, in a dark strip.
rt::Label& NumberRow(rt::SceneObject& parent, std::string name, float y, float width, const char* emoji, std::string term) {
    // The row is named first, with "Row" added, because the name is moved away below. The plain
    // name goes to the number's own object, the one that wiring::Name receives.
    auto& row = kit::Box(parent, name + "Row", {0.f, 0.f}, {40.f, y}, {width, 72.f}, {0.f, 0.f});
    kit::Card(row, palette::kEarthDeep, 18.f).raycastTarget = false;
    kit::Emoji(kit::Box(row, "Icon", {0.f, 0.5f}, {14.f, 0.f}, {54.f, 54.f}, {0.f, 0.5f}), emoji);
    // The caption's width follows the row and leaves room for the 230 wide number and its 18
    // inset: a 740 row gives 410, a 680 row 350.
    LeftText(row, "Caption", {84.f, 12.f}, {width - 330.f, 48.f}, 32.f, palette::kSand, std::move(term));
    auto& value = kit::Box(row, std::move(name), {1.f, 0.5f}, {-18.f, 0.f}, {230.f, 60.f}, {1.f, 0.5f});
    rt::Label& label = kit::Text(value, {}, 40.f, palette::kAmber, true);
    label.horizontalAlignment = rt::Label::HorizontalAlignment::Right;
    return label;
}

// A panel filling a card's content, drawn over what lies under it.
rt::SceneObject& CoverPanel(rt::SceneObject& parent, std::string name) {
    auto& panel = kit::Fill(parent, std::move(name));
    kit::Card(panel, palette::kCard, palette::kCardRadius);
    return panel;
}

// --- The forager menu -------------------------------------------------------------------------

// A sub-menu's send and back controls along the card's bottom.
struct SubMenuButtons {
    rt::Button& send;
    rt::Button& back;
};

// Places both in one row, 40 up from the bottom: send covers 40 to 520, back 540 to 780. The
// caller binds and wires them, as only it knows the pop-up's fields and methods.
SubMenuButtons SendAndBack(rt::SceneObject& menu, std::string sendName, std::string sendTerm, std::string_view emoji,
                           std::string backName) {
    rt::Button& send = CardButton(menu, std::move(sendName), std::move(sendTerm), {40.f, -40.f}, {480.f, 120.f}, true, emoji);
    rt::Button& back = CardButton(menu, std::move(backName), "Button/Back", {540.f, -40.f}, {240.f, 120.f}, false);
    return {send, back};
}

// One card body holds four pages, the summary and the kill, capture and scare menus, each shown by
// its own flag in the pop-up. The pages have no background of their own, so two flags set at once
// would draw them over each other. A summary button calls a Setup method, a back button calls
// ShowSummary, and the binding shows whichever page the flags name.
void BuildForagerMenu(rt::SceneObject& screen, MenuController& menus) {
    Card card = MakeCard(screen, "AIFightPopup", "Rivals/ForagersTitle", 780.f);
    auto& popUp = card.root.AddComponent<AIFightPopup>();
    popUp.router.Set(&menus);
    auto& binding = card.root.AddComponent<ModelBinding>();
    rt::Scene& scene = screen.scene();
    // Worked out anew when the binding runs, as the pop-up's tile can change. Without a tile, or
    // without an AIController in the scene, it falls back to cream, so the card can be bound
    // before a tile is chosen.
    const auto colour = [&popUp, &scene] {
        const Tile* t = popUp.currentTile();
        AIController* rivals = AIController::instance(scene);
        return t && rivals ? rivals->GetAntColor(t->AIColor()) : palette::kCream;
    };

    // The summary: who forages, what the tile holds, the three ways to drive them off.
    auto& summary = kit::Fill(card.body, "mainPanel");
    binding.Shown(summary, [&popUp] { return popUp.mainPanel; });
    auto& badge = kit::Box(summary, "Foragers", {0.f, 0.f}, {40.f, 110.f}, {150.f, 150.f}, {0.f, 0.f});
    kit::Card(badge, palette::kEarth, 75.f, palette::kSand);
    rt::Image& ant = kit::Emoji(kit::Box(badge, "Ant", {0.5f, 0.5f}, {}, {110.f, 110.f}), "🐜");
    rt::Label& who = LeftText(summary, "antsNrnType", {220.f, 115.f}, {560.f, 64.f}, 44.f, palette::kCream);
    who.bold = true;
    binding.Text(who, [&popUp] { return popUp.antsNrnType; });
    LeftText(summary, "Harvest", {220.f, 190.f}, {300.f, 56.f}, 32.f, palette::kSand, "Rivals/Harvesting");
    auto& resObject = kit::Box(summary, "resType", {0.f, 0.f}, {530.f, 188.f}, {60.f, 60.f}, {0.f, 0.f});
    rt::Image& resPicture = kit::Emoji(resObject, "🍯");
    rt::Label& amount = LeftText(summary, "resAmount", {600.f, 190.f}, {180.f, 56.f}, 44.f, palette::kAmber);
    amount.bold = true;
    binding.Text(amount, [&popUp] { return popUp.resAmount; });
    // Tints the ant with the colony's colour and swaps the honey picture for the tile's own. With
    // no amount, the picture's alpha goes to 0: it vanishes but keeps its box. The colour lambda
    // is captured by value because the local one ends with this function.
    binding.Apply([&popUp, &ant, &resPicture, colour] {
        ant.color = colour();
        resPicture.picture = popUp.resType;
        resPicture.color.a = popUp.resAmount.empty() ? 0.f : 1.f;
    });
    auto& explain = kit::Box(summary, "Explain", {0.5f, 0.f}, {0.f, 285.f}, {740.f, 60.f}, {0.5f, 0.f});
    kit::Term(explain, "Rivals/ForagersExplain", 32.f, palette::kSand);
    // The three buttons stand up from the bottom in steps of 118, a 108 high button plus a gap of
    // 10: offsets 40, 158 and 276.
    rt::Button& kill = CardButton(summary, "killButton", "Rivals/KillButton", {40.f, -276.f}, {740.f, 108.f}, true, "⚔️");
    rt::Button& capture = CardButton(summary, "captureButton", "Rivals/CaptureButton", {40.f, -158.f}, {740.f, 108.f}, false, "🪤");
    rt::Button& scare = CardButton(summary, "scareButton", "Rivals/ScareButton", {40.f, -40.f}, {740.f, 108.f}, false, "📣");
    binding.Button(kill, [&popUp] { return popUp.killButton; });
    binding.Button(capture, [&popUp] { return popUp.captureButton; });
    binding.Button(scare, [&popUp] { return popUp.scareButton; });
    // One refresh serves the whole card: passed along with an action, it lets the binding show
    // what the press changed in the pop-up.
    const wiring::Refresh refresh = wiring::Binding(binding);
    wiring::Wire(popUp, "killButton", kill, refresh, [&popUp] { popUp.SetupKillMenu(); });
    wiring::Wire(popUp, "captureButton", capture, refresh, [&popUp] { popUp.SetupCaptureMenu(); });
    wiring::Wire(popUp, "scareButton", scare, refresh, [&popUp] { popUp.SetupScareMenu(); });

    // Kill: how many soldiers, and the odds.
    auto& killMenu = kit::Fill(card.body, "killMenu");
    binding.Shown(killMenu, [&popUp] { return popUp.killMenu; });
    CentredText(killMenu, "SoldiersCaption", 110.f, {740.f, 50.f}, 34.f, palette::kSand, "Fight/Soldiers");
    // The chooser shows the number and returns its two buttons. Plus and minus go to the pop-up's
    // methods instead of a count kept here, so kill_amountOfSoldiers stays the one source of the
    // number.
    Chooser chooser = MakeChooser(killMenu, binding, 170.f, [&popUp] { return popUp.kill_amountOfSoldiers; });
    CentredText(killMenu, "ShareCaption", 300.f, {740.f, 50.f}, 32.f, palette::kSand, "Fight/Strength");
    ShareBar(killMenu, 360.f, binding, [&popUp] { return popUp.attack_outcome; });
    rt::Label& band = CentredText(killMenu, "kill_sliderOutcomeDescr", 420.f, {740.f, 70.f}, 42.f, palette::kCream);
    binding.Text(band, [&popUp] { return popUp.kill_sliderOutcomeDescr; });
    const SubMenuButtons killButtons = SendAndBack(killMenu, "kill_sendSoldiers", "Button/Send", "⚔️", "kill_backButton");
    binding.Button(chooser.minus, [&popUp] { return popUp.kill_minusButton; });
    binding.Button(chooser.plus, [&popUp] { return popUp.kill_plusButton; });
    // Send takes its state and font size from the pop-up; back gets neither, so nothing here
    // disables the way back to the summary.
    binding.Button(killButtons.send, [&popUp] { return popUp.kill_sendSoldiers; });
    BindFontSize(binding, killButtons.send, [&popUp] { return popUp.kill_sendFontSize; });
    wiring::Wire(popUp, "kill_minusButton", chooser.minus, refresh, [&popUp] { popUp.MinusWasPressed(); });
    wiring::Wire(popUp, "kill_plusButton", chooser.plus, refresh, [&popUp] { popUp.PlusWasPressed(); });
    wiring::Wire(popUp, "kill_sendSoldiers", killButtons.send, refresh, [&popUp] { popUp.Attack(); });
    wiring::Wire(popUp, "kill_backButton", killButtons.back, refresh, [&popUp] { popUp.ShowSummary(); });

    // Capture: the soldiers and workers it takes.
    auto& capMenu = kit::Fill(card.body, "capMenu");
    binding.Shown(capMenu, [&popUp] { return popUp.capMenu; });
    rt::Label& capSoldiers = NumberRow(capMenu, "cap_AmountOfSoldiers", 120.f, 740.f, "⚔️", "Rivals/SoldiersNeeded");
    rt::Label& capWorkers = NumberRow(capMenu, "cap_AmountOfWorkers", 205.f, 740.f, "🐜", "Rivals/WorkersNeeded");
    binding.Text(capSoldiers, [&popUp] { return popUp.cap_AmountOfSoldiers; });
    binding.Text(capWorkers, [&popUp] { return popUp.cap_AmountOfWorkers; });
    auto& capExplain = kit::Box(capMenu, "Explain", {0.5f, 0.f}, {0.f, 300.f}, {740.f, 150.f}, {0.5f, 0.f});
    kit::Term(capExplain, "Rivals/CaptureExplain", 32.f, palette::kCream);
    const SubMenuButtons capButtons = SendAndBack(capMenu, "cap_SendAnts", "Button/Capture", "🪤", "cap_backButton");
    binding.Button(capButtons.send, [&popUp] { return popUp.cap_SendAnts; });
    BindFontSize(binding, capButtons.send, [&popUp] { return popUp.cap_sendFontSize; });
    // There is no chooser on this page: the two amounts are only shown, and Capture takes no
    // arguments, so what it sends is up to the pop-up's own state.
    wiring::Wire(popUp, "cap_SendAnts", capButtons.send, refresh, [&popUp] { popUp.Capture(); });
    wiring::Wire(popUp, "cap_backButton", capButtons.back, refresh, [&popUp] { popUp.ShowSummary(); });

    // Scare: the soldiers it takes.
    auto& scareMenu = kit::Fill(card.body, "scareMenu");
    binding.Shown(scareMenu, [&popUp] { return popUp.scareMenu; });
    rt::Label& scSoldiers = NumberRow(scareMenu, "sc_AmountSoldiers", 120.f, 740.f, "⚔️", "Rivals/SoldiersNeeded");
    binding.Text(scSoldiers, [&popUp] { return popUp.sc_AmountSoldiers; });
    auto& scExplain = kit::Box(scareMenu, "Explain", {0.5f, 0.f}, {0.f, 220.f}, {740.f, 150.f}, {0.5f, 0.f});
    kit::Term(scExplain, "Rivals/ScareExplain", 32.f, palette::kCream);
    const SubMenuButtons scButtons = SendAndBack(scareMenu, "sc_SendSoldiers", "Button/Send", "📣", "sc_backButton");
    binding.Button(scButtons.send, [&popUp] { return popUp.sc_SendSoldiers; });
    BindFontSize(binding, scButtons.send, [&popUp] { return popUp.sc_sendFontSize; });
    wiring::Wire(popUp, "sc_SendSoldiers", scButtons.send, refresh, [&popUp] { popUp.ScareAway(); });
    wiring::Wire(popUp, "sc_backButton", scButtons.back, refresh, [&popUp] { popUp.ShowSummary(); });

    wiring::Wire(popUp, "closeButton", card.close, refresh, [&popUp] { popUp.ClearObject(); });
    // MakeCard has created the close button before the pages were filled in; moving it last among
    // its siblings keeps it above those added later.
    card.close.gameObject().SetAsLastSibling();

    // Tells the wiring which object shows which field. The first entry spells out std::pair and so
    // fixes the type for the braced ones. The chooser path depends on the names MakeChooser gives
    // its objects and must resolve, as the pointer is dereferenced.
    for (auto [field, object] : {std::pair{"antsNrnType", &who.gameObject()},
                                 {"resAmount", &amount.gameObject()},
                                 {"kill_amountOfSoldiers", killMenu.Find("Chooser/amountofWorkers/Text")},
                                 {"kill_sliderOutcomeDescr", &band.gameObject()},
                                 {"cap_AmountOfSoldiers", &capSoldiers.gameObject()},
                                 {"cap_AmountOfWorkers", &capWorkers.gameObject()},
                                 {"sc_AmountSoldiers", &scSoldiers.gameObject()}})
        wiring::Name(popUp, field, *object);
    menus.aiFightMenu = &popUp;
}

// --- The rival nest screen -----------------------------------------------------------------------

// A confirmation over the card: the question, the option itself and a way back.
void ConfirmPanel(rt::SceneObject& card, ModelBinding& binding, AINestPopUp& popUp, std::string name, bool AINestPopUp::*shown,
                  const char* emoji, std::string question, std::string confirmName, std::string confirmTerm, void (AINestPopUp::*confirm)(),
                  std::string cancelName) {
    // The flag and the order come in as pointers to members, so one builder serves all three
    // orders. The closures copy these pointers, because the parameters end with this call while
    // the binding and the buttons live on.
    auto& panel = CoverPanel(card, std::move(name));
    binding.Shown(panel, [&popUp, shown] { return popUp.*shown; });
    kit::Emoji(kit::Box(panel, "Icon", {0.5f, 0.f}, {0.f, 150.f}, {150.f, 150.f}, {0.5f, 0.f}), emoji);
    auto& text = kit::Box(panel, "Question", {0.5f, 0.f}, {0.f, 330.f}, {660.f, 260.f}, {0.5f, 0.f});
    kit::Term(text, std::move(question), 38.f, palette::kCream, true);
    // Both names are passed on without a move here, because the wiring below needs the same
    // strings again as field names.
    rt::Button& yes = CardButton(panel, confirmName, std::move(confirmTerm), {40.f, -40.f}, {400.f, 120.f}, true, emoji);
    rt::Button& no = CardButton(panel, cancelName, "Button/Cancel", {460.f, -40.f}, {260.f, 120.f}, false);
    const wiring::Refresh refresh = wiring::Binding(binding);
    wiring::Wire(popUp, std::move(confirmName), yes, refresh, [&popUp, confirm] { (popUp.*confirm)(); });
    wiring::Wire(popUp, std::move(cancelName), no, refresh, [&popUp] { popUp.CancelOption(); });
}

// The order of creation matters here. In the card the main page comes first, then the attack menu,
// the confirmations, the enslaved page and the error page, each able to cover those before it, and
// the close button last. The main page therefore needs no hiding when a panel opens over it. The
// root is switched off at the end and is reached later through the pop-up pointer handed to the
// menus.
void BuildNestScreen(rt::SceneObject& screen, MenuController& menus, GUILink& link, BackToNest& switcher, LiveFightPopUp& live) {
    rt::Scene& scene = screen.scene();
    const RivalNestView view = BuildRivalNestView(scene, link, kNestCardWidth + 2.f * kNestCardMargin);

    // The whole screen takes the pointer, so that the map under the nest view stays put.
    auto& root = kit::Fill(screen, "AINestPopUp");
    root.AddComponent<rt::Image>(rt::Color{0.f, 0.f, 0.f, 0.f}, rt::Picture::Box());
    auto& popUp = root.AddComponent<AINestPopUp>();
    popUp.router.Set(&menus);
    popUp.attackResolvePanel = &live;
    popUp.aiCamera = &view.camera;
    // Read once, now, so the switcher must already have its map camera when this runs.
    popUp.mapCamera = switcher.mapCamera;
    popUp.supportAddress = MYRMICA_SUPPORT_ADDRESS;
    auto& binding = root.AddComponent<ModelBinding>();

    // Anchored to the middle of the right edge and moved 52 down: the 940 high card reaches 418
    // above the screen's middle and 522 below it.
    auto& card = kit::Box(root, "Card", {1.f, 0.5f}, {-kNestCardMargin, 52.f}, {kNestCardWidth, kNestCardHeight}, {1.f, 0.5f});
    kit::RaisedCard(card, palette::kCard, palette::kCardRadius, palette::kCardEdge);
    const float inner = kNestCardWidth - 80.f;

    // The numbers and the orders.
    auto& main = kit::Fill(card, "mainPanel");
    binding.Shown(main, [&popUp] { return popUp.mainPanel; });
    // The title stops short of the close button: it runs from 40 to 620, while the button starts
    // at 760 - 20 - 84 = 656.
    rt::Label& name = LeftText(main, "t_aiName", {40.f, 24.f}, {kNestCardWidth - 180.f, 72.f}, 46.f, palette::kSand);
    name.bold = true;
    binding.Text(name, [&popUp] { return popUp.t_aiName; });
    binding.Apply([&popUp, &name] { name.color = popUp.colonyColor; });
    struct Row {
        const char* field;
        const char* emoji;
        const char* term;
        std::string AINestPopUp::*value;
    };
    // In each entry the string names both the object and the wired field, and the member pointer
    // tells the binding what to read. The rows step by 82 from 112, so the fifth starts at 440 and
    // ends at 512, just above the attack box at 530; a sixth would need the parts below moved.
    static const Row kRows[] = {
        {"c_chd", "🍯", "AINest/Carbohydrate", &AINestPopUp::c_chd},
        {"c_prot", "🍖", "AINest/Protein", &AINestPopUp::c_prot},
        {"c_workers", "🐜", "AINest/Workers", &AINestPopUp::c_workers},
        {"c_soldiers", "⚔️", "AINest/Soldiers", &AINestPopUp::c_soldiers},
        {"c_threat", "😠", "AINest/Threat", &AINestPopUp::c_threat},
    };
    float y = 112.f;
    for (const Row& row : kRows) {
        rt::Label& value = NumberRow(main, row.field, y, inner, row.emoji, row.term);
        const auto field = row.value;
        binding.Text(value, [&popUp, field] { return popUp.*field; });
        wiring::Name(popUp, row.field, value.gameObject());
        y += 82.f;
    }

    // The attack button and the turn strip below share one place, 680 by 120 at 530. The
    // attackShown and turnPanel flags decide which is seen; with both set, the strip, made later,
    // would lie over the button.
    auto& attackObject = kit::Box(main, "attack", {0.f, 0.f}, {40.f, 530.f}, {inner, 120.f}, {0.f, 0.f});
    rt::Button& attack = kit::Button(attackObject, "AINest/Attack", kit::PrimaryButton(), "⚔️");
    binding.Shown(attackObject, [&popUp] { return popUp.attackShown; });
    // Separate from attackShown, which hides the whole object: this sets the state of the button
    // while it is shown.
    binding.Button(attack, [&popUp] { return popUp.attack; });
    const wiring::Refresh refresh = wiring::Binding(binding);
    wiring::Wire(popUp, "attack", attack, refresh, [&popUp] { popUp.SetupKillMenu(); });

    auto& turns = kit::Box(main, "turnPanel", {0.f, 0.f}, {40.f, 530.f}, {inner, 120.f}, {0.f, 0.f});
    kit::Card(turns, palette::kEarthDeep, 18.f, palette::kAmber).raycastTarget = false;
    LeftText(turns, "Caption", {30.f, 30.f}, {inner - 200.f, 60.f}, 34.f, palette::kCream, "AINest/TurnsLeft");
    auto& counterObject = kit::Box(turns, "turnCounter", {1.f, 0.5f}, {-30.f, 0.f}, {140.f, 100.f}, {1.f, 0.5f});
    rt::Label& counter = kit::Text(counterObject, {}, 72.f, palette::kAmber, true);
    binding.Text(counter, [&popUp] { return popUp.turnCounter; });
    binding.Shown(turns, [&popUp] { return popUp.turnPanel; });

    // The three options after a won nest fight, covered while they are locked.
    auto& options = kit::Box(main, "Options", {0.f, 0.f}, {40.f, 680.f}, {inner, 220.f}, {0.f, 0.f});
    // Three columns with two gaps of 16: (680 - 32) / 3 = 216, so they start at 0, 232 and 464 and
    // the last ends at 680.
    const float optionWidth = (inner - 2.f * 16.f) / 3.f;
    // Captures the locals by reference, so it may only be called inside this function; the
    // closures it passes on copy the member pointers. A press calls an Ask method, not the order
    // itself, which is wired to the confirm button in ConfirmPanel.
    auto option = [&](std::string field, float x, std::string term, const char* emoji, ButtonModel AINestPopUp::*model,
                      void (AINestPopUp::*ask)()) -> rt::Button& {
        auto& o = kit::Box(options, field, {0.f, 0.f}, {x, 0.f}, {optionWidth, 220.f}, {0.f, 0.f});
        kit::Card(o, palette::kEarthLight, palette::kButtonRadius, rt::Color{1, 1, 1, 0.18f});
        auto& button = o.AddComponent<rt::Button>();
        kit::Emoji(kit::Box(o, "Icon", {0.5f, 0.f}, {0.f, 22.f}, {96.f, 96.f}, {0.5f, 0.f}), emoji);
        auto& caption = kit::Box(o, "Text", {0.5f, 1.f}, {0.f, -18.f}, {optionWidth - 20.f, 70.f}, {0.5f, 1.f});
        kit::Term(caption, std::move(term), 32.f, palette::kCream, true);
        binding.Button(button, [&popUp, model] { return popUp.*model; });
        wiring::Wire(popUp, std::move(field), button, refresh, [&popUp, ask] { (popUp.*ask)(); });
        return button;
    };
    option("takeFood", 0.f, "AINest/TakeFood", "🍯", &AINestPopUp::takeFood, &AINestPopUp::AskTakeFood);
    option("enslave", optionWidth + 16.f, "AINest/Enslave", "⛓️", &AINestPopUp::enslave, &AINestPopUp::AskEnslave);
    option("killColony", 2.f * (optionWidth + 16.f), "AINest/Destroy", "💥", &AINestPopUp::killColony, &AINestPopUp::AskDestroy);
    // Made after the options, so it lies over all three; at 0.82 alpha they still show faintly
    // through.
    auto& overlay = kit::Fill(options, "whiteOverlay");
    kit::Card(overlay, palette::kCream.WithAlpha(0.82f), palette::kButtonRadius);
    kit::Emoji(kit::Box(overlay, "Lock", {0.f, 0.5f}, {30.f, 0.f}, {90.f, 90.f}, {0.f, 0.5f}), "🔒");
    auto& lockText = kit::Box(overlay, "Text", {0.f, 0.5f}, {140.f, 0.f}, {inner - 170.f, 180.f}, {0.f, 0.5f});
    kit::Term(lockText, "AINest/Locked", 30.f, palette::kInk, true).horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    binding.Shown(overlay, [&popUp] { return popUp.whiteOverlay; });

    // The attack menu.
    auto& killMenu = CoverPanel(card, "killMenu");
    binding.Shown(killMenu, [&popUp] { return popUp.killMenu; });
    LeftText(killMenu, "Title", {40.f, 24.f}, {kNestCardWidth - 180.f, 72.f}, 46.f, palette::kSand, "AINest/AttackTitle").bold = true;
    CentredText(killMenu, "SoldiersCaption", 130.f, {inner, 50.f}, 34.f, palette::kSand, "Fight/Soldiers");
    Chooser chooser = MakeChooser(killMenu, binding, 195.f, [&popUp] { return popUp.kill_amountOfSoldiers; });
    CentredText(killMenu, "ShareCaption", 340.f, {inner, 50.f}, 32.f, palette::kSand, "Fight/Strength");
    ShareBar(killMenu, 400.f, binding, [&popUp] { return popUp.attack_outcome; });
    rt::Label& band = CentredText(killMenu, "kill_textchanceOfWinning", 470.f, {inner, 70.f}, 42.f, palette::kCream);
    binding.Text(band, [&popUp] { return popUp.kill_textchanceOfWinning; });
    // Narrower than SendAndBack's pair, whose back button would end at 780 in a card 760 wide:
    // here send covers 40 to 440 and back 460 to 720.
    rt::Button& send = CardButton(killMenu, "kill_sendSoldiers", "Button/Send", {40.f, -40.f}, {400.f, 120.f}, true, "⚔️");
    rt::Button& back = CardButton(killMenu, "cancelAttack", "Button/Back", {460.f, -40.f}, {260.f, 120.f}, false);
    binding.Button(chooser.minus, [&popUp] { return popUp.kill_minusButton; });
    binding.Button(chooser.plus, [&popUp] { return popUp.kill_plusButton; });
    binding.Button(send, [&popUp] { return popUp.kill_sendSoldiers; });
    BindFontSize(binding, send, [&popUp] { return popUp.kill_sendFontSize; });
    wiring::Wire(popUp, "kill_minusButton", chooser.minus, refresh, [&popUp] { popUp.MinusWasPressed(); });
    wiring::Wire(popUp, "kill_plusButton", chooser.plus, refresh, [&popUp] { popUp.PlusWasPressed(); });
    wiring::Wire(popUp, "kill_sendSoldiers", send, refresh, [&popUp] { popUp.Attack(); });
    wiring::Wire(popUp, "cancelAttack", back, refresh, [&popUp] { popUp.CancelAttack(); });

    // The confirm button needs a name other than the option's own (confirmTakeFood against
    // takeFood), as both are wired on the same pop-up.
    ConfirmPanel(card, binding, popUp, "takeFoodPanel", &AINestPopUp::takeFoodPanel, "🍯", "AINest/ConfirmTakeFood", "confirmTakeFood",
                 "AINest/TakeFood", &AINestPopUp::TakeFood, "cancelTakeFood");
    ConfirmPanel(card, binding, popUp, "enslavePanel", &AINestPopUp::enslavePanel, "⛓️", "AINest/ConfirmEnslave", "confirmEnslave",
                 "AINest/Enslave", &AINestPopUp::Enslave, "cancelEnslave");
    ConfirmPanel(card, binding, popUp, "destroyPanel", &AINestPopUp::destroyPanel, "💥", "AINest/ConfirmDestroy", "confirmDestroy",
                 "AINest/Destroy", &AINestPopUp::Destroy, "cancelDestroy");

    // The enslaved colony and its tribute.
    auto& enslaved = CoverPanel(card, "enslavedStatus");
    binding.Shown(enslaved, [&popUp] { return popUp.enslavedStatus; });
    // A second label for the same t_aiName field, since this panel covers the main page's title.
    // The main page's label is the one registered under that name below.
    rt::Label& enslavedName = LeftText(enslaved, "t_aiName", {40.f, 24.f}, {kNestCardWidth - 180.f, 72.f}, 46.f, palette::kSand);
    enslavedName.bold = true;
    binding.Text(enslavedName, [&popUp] { return popUp.t_aiName; });
    kit::Emoji(kit::Box(enslaved, "Icon", {0.5f, 0.f}, {0.f, 120.f}, {150.f, 150.f}, {0.5f, 0.f}), "⛓️");
    CentredText(enslaved, "Status", 290.f, {inner, 70.f}, 48.f, palette::kAmber, "AINest/Enslaved");
    CentredText(enslaved, "Explain", 370.f, {inner, 110.f}, 32.f, palette::kCream, "AINest/EnslavedExplain");
    CentredText(enslaved, "TributeCaption", 500.f, {inner, 50.f}, 34.f, palette::kSand, "AINest/Tribute");
    // These rows reuse the captions of the stock rows but read chdIncome and protIncome, not c_chd
    // and c_prot.
    rt::Label& chdIncome = NumberRow(enslaved, "chdIncome", 570.f, inner, "🍯", "AINest/Carbohydrate");
    rt::Label& protIncome = NumberRow(enslaved, "protIncome", 655.f, inner, "🍖", "AINest/Protein");
    binding.Text(chdIncome, [&popUp] { return popUp.chdIncome; });
    binding.Text(protIncome, [&popUp] { return popUp.protIncome; });

    // The colony could not be found.
    auto& error = CoverPanel(card, "errorPanel");
    binding.Shown(error, [&popUp] { return popUp.errorPanel; });
    LeftText(error, "Title", {40.f, 24.f}, {kNestCardWidth - 180.f, 72.f}, 46.f, palette::kSand, "AINest/ErrorTitle").bold = true;
    kit::Emoji(kit::Box(error, "Icon", {0.5f, 0.f}, {0.f, 120.f}, {120.f, 120.f}, {0.5f, 0.f}), "⚠️");
    auto& errorObject = kit::Box(error, "errorText", {0.5f, 0.f}, {0.f, 270.f}, {inner, 600.f}, {0.5f, 0.f});
    rt::Label& errorText = kit::Text(errorObject, {}, 30.f, palette::kCream);
    // The message is set by the pop-up, so its length is not known here; shrinking helps it fit
    // the 680 by 600 box.
    errorText.autoShrink = true;
    binding.Text(errorText, [&popUp] { return popUp.errorText; });

    // Made after the panels, so it stays on top and can be pressed whichever of them is shown.
    auto& closeObject = kit::Box(card, "closeButton", {1.f, 0.f}, {-20.f, 20.f}, {84.f, 84.f}, {1.f, 0.f});
    kit::Card(closeObject, palette::kEarthLight, palette::kButtonRadius);
    auto& close = closeObject.AddComponent<rt::Button>();
    kit::Emoji(kit::Box(closeObject, "Icon", {0.5f, 0.5f}, {0.f, 0.f}, {48.f, 48.f}), "✖️");
    // The live fight's own close button, when its view and button exist, is wired just below with
    // an empty action: only the refresh of this card is wanted there, and without them that step
    // is skipped.
    wiring::Wire(popUp, "closeButton", close, refresh, [&popUp] { popUp.CloseMenu(); });
    // The live fight over the screen sets it up again as it closes; the card shows it at once.
    if (auto* fightView = live.gameObject().GetComponent<LiveFightPopUpView>())
        if (rt::Button* fightClose = fightView->cancelButton.get()) wiring::Wire(*fightClose, refresh, [] {});

    // The five number rows are left out because their loop has already registered them. The
    // chooser path must resolve here too.
    for (auto [field, object] : {std::pair{"t_aiName", &name.gameObject()},
                                 {"turnPanel", &turns},
                                 {"turnCounter", &counterObject},
                                 {"whiteOverlay", &overlay},
                                 {"kill_amountOfSoldiers", killMenu.Find("Chooser/amountofWorkers/Text")},
                                 {"kill_textchanceOfWinning", &band.gameObject()},
                                 {"enslavedStatus", &enslaved},
                                 {"chdIncome", &chdIncome.gameObject()},
                                 {"protIncome", &protIncome.gameObject()},
                                 {"errorPanel", &error},
                                 {"errorText", &errorObject}})
        wiring::Name(popUp, field, *object);
    // The nest view takes the whole map: the map's own controls, its banner and its feed wait.
    auto& cover = root.AddComponent<HidesWhileShown>();
    // The controls are looked up by name once, now, so they must already stand under the screen; a
    // name that is not found is skipped and that control would stay visible.
    for (const char* covered : {"MapEventFeed", "resetCamera", "seasonWarning", "scoutButton"})
        if (rt::SceneObject* control = screen.Find(covered)) cover.hidden.emplace_back(control);
    root.SetActive(false);
    menus.aiNestMenu = &popUp;
}

} // namespace

// Call it once the map screen has its controls and the switcher its map camera, as the nest screen
// looks both up while it is built. The nest screen comes second and so lies over the forager card.
void BuildRivalScreens(rt::SceneObject& screen, MenuController& menus, GUILink& link, BackToNest& switcher, LiveFightPopUp& live) {
    BuildForagerMenu(screen, menus);
    BuildNestScreen(screen, menus, link, switcher, live);
}

} // namespace myrmica
