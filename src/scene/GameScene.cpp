/*
 * Assembles the whole game scene in one pass. The controllers come first, then the GUILink, which
 * the later builders fill with pointers to what they create, then the menu, the game's screens and
 * the pop-ups. The order of the calls matters, since some builders look up objects made by earlier
 * ones. What overlaps what is decided by the canvas numbers between canvases, and by the order of
 * children within one.
 */
#include "scene/GameScene.h"

#include "nest/BuildingGridLogic.h"
#include "runtime/input/Input.h"
#include "runtime/ui/Canvas.h"
#include "scene/Backdrop.h"
#include "scene/ControlWiring.h"
#include "scene/EndScreens.h"
#include "scene/EventPanel.h"
#include "scene/GameControllers.h"
#include "scene/InfoBoxCard.h"
#include "scene/MapScene.h"
#include "scene/MenuPanels.h"
#include "scene/NestScene.h"
#include "scene/NestScreen.h"
#include "scene/Palette.h"
#include "scene/ResourceBar.h"
#include "scene/Title.h"
#include "scene/TutorialOverlay.h"
#include "scene/UiKit.h"
#include "services/GameAnalytics.h"
#include "ui/BackKey.h"
#include "ui/ErrorPopUpControl.h"
#include "ui/GUILink.h"
#include "ui/LocalizedText.h"
#include "ui/MainMenu.h"
#include "ui/Quit.h"

namespace myrmica {

namespace {

// Canvas drawing order: the menu, the game's screens, then pop-ups over everything.
constexpr int kMenuOrder = 0;
constexpr int kGameOrder = 1;
constexpr int kEventPanelOrder = 4;
// Above the event panel, so the end of a game covers a turn's report if both are open.
constexpr int kEndScreenOrder = 6;
constexpr int kPopupOrder = 10;

rt::SceneObject& MakeCanvas(rt::Scene& scene, std::string name, int order) {
    auto& o = scene.CreateObject(std::move(name));
    o.AddComponent<rt::Canvas>().sortingOrder = order;
    return o;
}

void BuildMainMenu(rt::Scene& scene, GUILink& link, Quit& quit) {
    auto& canvas = MakeCanvas(scene, "MenuCanvas", kMenuOrder);
    link.mainMenuBackground = &BuildBackdrop(canvas);

    auto& menu = kit::Fill(canvas, "mainMenu");
    auto& mainMenu = menu.AddComponent<MainMenu>();
    BuildTitle(menu);

    auto& card = kit::Box(menu, "Entries", {1.f, 0.5f}, {-140.f, 60.f}, {620.f, 420.f}, {1.f, 0.5f});
    kit::RaisedCard(card, palette::kCard, palette::kCardRadius, palette::kCardEdge);
    auto& load = kit::Box(card, "loadGameButton", {0.5f, 0.f}, {0.f, 60.f}, {520.f, 120.f}, {0.5f, 0.f});
    link.loadGameButton = &kit::Button(load, "Menu/LoadGame", kit::PrimaryButton(), "📜");
    auto& quitObject = kit::Box(card, "quitButton", {0.5f, 1.f}, {0.f, -60.f}, {520.f, 120.f}, {0.5f, 1.f});
    // Captures the Quit component on the GameManager object, which outlasts this function's
    // reference to it.
    wiring::Wire(kit::Button(quitObject, "Menu/Quit", kit::SecondaryButton(), "🚪"), [&quit] { quit.Exit(); });
    // The menu gets the button's whole object, whereas the link above gets the Button component of
    // the load entry.
    mainMenu.quitButton = &quitObject;

    auto& loading = kit::Box(menu, "loadingText", {0.5f, 1.f}, {0.f, -80.f}, {800.f, 70.f});
    link.loadingText = &kit::Text(loading, {}, 40.f, palette::kCream, true);
    BuildInfoBox(menu);
    link.mainMenu = &menu;
}

void BuildErrorPopUp(rt::Scene& scene, GUILink& link) {
    auto& canvas = MakeCanvas(scene, "PopupCanvas", kPopupOrder);
    auto& popup = kit::Box(canvas, "ErrorPopUp", {0.5f, 0.f}, {0.f, 150.f}, {900.f, 230.f}, {0.5f, 0.f});
    auto& body = kit::RaisedCard(popup, palette::kCard, palette::kCardRadius, palette::kAlert);
    body.outlineWidth = 4.f;
    body.raycastTarget = false; // the message never stands in the way of a tap
    auto& icon = kit::Box(popup, "Icon", {0.f, 0.5f}, {40.f, 0.f}, {120.f, 120.f}, {0.f, 0.5f});
    kit::Emoji(icon, "⚠️");
    auto& control = popup.AddComponent<ErrorPopUpControl>();

    // Makes a line right of the icon, from 190 to 860 on the 900 wide card. Each starts switched
    // off, so an opened pop-up shows only the lines that have been turned on.
    auto leftText = [&](std::string name, float y, float height, float size, rt::Color color) -> rt::Label& {
        auto& o = kit::Box(popup, std::move(name), {0.f, 0.f}, {190.f, y}, {670.f, height}, {0.f, 0.f});
        auto& label = kit::Text(o, {}, size, color, true);
        label.horizontalAlignment = rt::Label::HorizontalAlignment::Left;
        o.SetActive(false);
        return label;
    };
    auto& notEnough = leftText("notEnough", 30.f, 70.f, 40.f, palette::kSand);
    notEnough.gameObject().AddComponent<LocalizedText>("ErrorPopup/NotEnough");
    control.notEnough = &notEnough;
    control.errorMessage = &leftText("errorMessage", 100.f, 100.f, 56.f, palette::kCream);
    // Covers the same area as the two lines above together: 30 to 200, against 30 to 100 and 100
    // to 200. It is an alternative to that pair and would overlap it if shown as well.
    control.other = &leftText("other", 30.f, 170.f, 48.f, palette::kCream);
    popup.SetActive(false);
    link.errorMessageHandler = &control;
}

} // namespace

void BuildGameScene(rt::Scene& scene) {
    rt::Input::Of(scene);
    BuildGameControllers(scene);
    auto& manager = scene.CreateObject("GameManager");
    auto& link = manager.AddComponent<GUILink>();
    auto& quit = manager.AddComponent<Quit>();
    manager.AddComponent<GameAnalytics>();
    manager.AddComponent<BackKey>();

    BuildMainMenu(scene, link, quit);
    auto& game = MakeCanvas(scene, "GameCanvas", kGameOrder);
    // The canvas is off from the start, so the nest screens and the resource bar built under it
    // stay out of sight behind the menu until it is switched on.
    game.SetActive(false);
    link.gameCanvas = &game;
    BuildNestScene(game, link);
    BuildNestScreen(game, link);
    BuildMapScene(scene, link);
    BuildResourceBar(game);
    // The nest's room chooser lies over the nest's corner controls while it is open.
    BuildingGridLogic::instance(scene)->buildPanel->SetAsLastSibling();
    BuildMenuPanels(link);
    // Has to follow BuildGameControllers and BuildNestScreen: the panel looks for the sounds and
    // the action bar during its build and goes on silently without them.
    BuildEventPanel(scene, link, kEventPanelOrder);
    BuildEndScreens(scene, link, quit, kEndScreenOrder);
    // Order 9 puts the tutorial over the end screens at 6 but under the error message at 10, which
    // stays readable during a tutorial.
    BuildTutorialOverlay(scene, kPopupOrder - 1);
    BuildErrorPopUp(scene, link);
}

} // namespace myrmica
