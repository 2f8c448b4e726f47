/*
 * Builds the panels behind the main menu's entries, and the menu opened by the gear during a game.
 * BuildMenuPanels adds the entries, then passes each one to the builder of the panel it opens. The
 * new-game, options and game-menu panels are built once as overlays, while the language panel is
 * registered as a prefab with UIManager and opened through its panel stack. There is a single
 * options panel, moved under whichever screen asks for it. The gear needs the game canvas to hold
 * NestControls and an ActionBar already; without them the game menu is left out.
 */
#include "scene/MenuPanels.h"

#include "core/GameLogic.h"
#include "runtime/Scene.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Slider.h"
#include "scene/ControlWiring.h"
#include "scene/Palette.h"
#include "scene/PanelKit.h"
#include "scene/UiKit.h"
#include "ui/ActionBar.h"
#include "ui/BackButton.h"
#include "ui/GUILink.h"
#include "ui/GameMenu.h"
#include "ui/LanguagePanel.h"
#include "ui/MainMenu.h"
#include "ui/Options.h"
#include "ui/OverlayPanel.h"
#include "ui/SliderText.h"
#include "ui/StartGamePanelController.h"
#include "ui/UIManager.h"

namespace myrmica {

namespace {

constexpr float kEntryHeight = 110.f;
// Measured from top to top, so entries 110 high are 20 apart.
constexpr float kEntryStep = 130.f;

// The bounds of a slider and the position it starts at.
struct SliderRange {
    float min, max, value;
};

// A slider row: its caption, the bar and the number beside it. Returns the slider.
rt::Slider& SliderRow(rt::SceneObject& card, std::string name, std::string captionKey, float y, SliderRange range,
                      SliderText** text = nullptr) {
    // All parts of a row hang from the same y. The bar is 64 high beside a caption and number of
    // 90, so it starts 15 lower to sit near their middle.
    panelkit::LeftTerm(card, "Caption", std::move(captionKey), {60.f, y}, {380.f, 90.f}, 38.f);
    auto& bar = kit::Box(card, std::move(name), {0.f, 0.f}, {460.f, y + 15.f}, {520.f, 64.f}, {0.f, 0.f});
    auto& slider = bar.AddComponent<rt::Slider>();
    slider.minValue = range.min;
    slider.maxValue = range.max;
    slider.backgroundColor = palette::kEarthDeep;
    slider.fillColor = palette::kAmber;
    slider.handleColor = palette::kCream;
    // No change is announced for the starting value, which is why the number beside the bar is set
    // by hand further down.
    slider.SetValueWithoutNotify(range.value);
    // The out parameter is also a switch. With it, the slider moves in whole numbers and gets a
    // number beside it. Without it, as for the volumes from 0 to 1, it stays continuous; whole
    // numbers would leave those just silence and full volume.
    if (text) {
        slider.wholeNumbers = true;
        auto& number = kit::Box(card, "Value", {0.f, 0.f}, {1010.f, y}, {140.f, 90.f}, {0.f, 0.f});
        kit::Text(number, {}, 44.f, palette::kAmber, true);
        *text = &number.AddComponent<SliderText>();
        (*text)->SetSliderValue(range.value);
        // Copies the pointer for the listener. The text parameter points at a variable of the
        // caller, which is gone by the time the slider is moved.
        SliderText* shown = *text;
        slider.onValueChanged.AddListener(*shown, [shown](float v) { shown->SetSliderValue(v); });
    }
    return slider;
}

void BuildNewGamePanel(rt::SceneObject& menu, rt::Button& opener) {
    auto overlay = panelkit::MakeOverlay(menu, "StartGamePanelController", "NewGame/Title", 1240.f, 900.f);
    auto& controller = overlay.root.AddComponent<StartGamePanelController>();
    controller.closeButton = overlay.panel.closeButton;

    // Describes one row. The member pointers name the controller's setter and the field that keeps
    // the slider, so one loop can connect all the rows.
    struct Entry {
        const char* name;
        const char* key;
        SliderRange range;
        void (StartGamePanelController::*set)(float);
        rt::Weak<rt::Slider> StartGamePanelController::*field;
    };
    // The starting positions come from the controller's own values. Since a slider reports nothing
    // until it is moved, different numbers here would show the player a value the controller does
    // not hold.
    const Entry entries[] = {
        {"workerSlider",
         "NewGame/Workers",
         {5.f, 100.f, static_cast<float>(controller.workerStartValue)},
         &StartGamePanelController::SetWorkerStart,
         &StartGamePanelController::workerSlider},
        {"chdSlider",
         "NewGame/Carbohydrates",
         {0.f, 500.f, static_cast<float>(controller.chdStartValue)},
         &StartGamePanelController::SetCHDStart,
         &StartGamePanelController::chdSlider},
        {"protSlider",
         "NewGame/Protein",
         {0.f, 200.f, static_cast<float>(controller.protStartValue)},
         &StartGamePanelController::SetProtStart,
         &StartGamePanelController::protSlider},
        {"materialSlider",
         "NewGame/Material",
         {0.f, 100.f, static_cast<float>(controller.materialStartValue)},
         &StartGamePanelController::SetMaterialStart,
         &StartGamePanelController::materialSlider},
        {"aiSlider",
         "NewGame/Rivals",
         {0.f, static_cast<float>(StartGamePanelController::kMaxRivals), static_cast<float>(controller.aiStartValue)},
         &StartGamePanelController::SetAIStart,
         &StartGamePanelController::aiSlider},
    };
    // Rows start at 150, 265, 380, 495 and 610, so the last one ends at 700. The start button is
    // placed from the bottom edge instead, so another row brings the two closer together.
    float y = 150.f;
    for (const Entry& e : entries) {
        SliderText* text = nullptr;
        auto& slider = SliderRow(overlay.card, e.name, e.key, y, e.range, &text);
        // Copied out of the table because the listener outlives it; the entries are local to this
        // function.
        const auto set = e.set;
        slider.onValueChanged.AddListener(controller, [&controller, set](float v) { (controller.*set)(v); });
        // The member access binds tighter than the pointer-to-member operator, so this reads as
        // the controller's field named by e.field.
        controller.*e.field = &slider;
        y += 115.f;
    }

    auto& start = kit::Box(overlay.card, "startButton", {0.5f, 1.f}, {0.f, -40.f}, {560.f, 120.f}, {0.5f, 1.f});
    auto& startButton = kit::Button(start, "NewGame/Start", kit::PrimaryButton(), "🐜");
    OverlayPanel& panel = overlay.panel;
    // StartGame takes no values: the sliders have already handed theirs to the controller through
    // the setters.
    wiring::Wire(startButton, [&controller, &panel] {
        panel.Close();
        controller.StartGame();
    });
    controller.startButton = &startButton;
    wiring::Wire(opener, [&panel] { panel.Open(); });
}

// The one options panel opens over whichever screen asked for it: the main menu, or the game.
void OpenOver(OverlayPanel& panel, rt::SceneObject& screen) {
    // Raising the panel to last sibling happens even when the parent is unchanged, so that it lies
    // over anything brought forward since. For example, the game menu is itself raised when it
    // opens, and the options opened from it must come out on top.
    rt::SceneObject& root = panel.gameObject();
    if (root.parent() != &screen) root.SetParent(&screen, false);
    root.SetAsLastSibling();
    panel.Open();
}

// The game menu: back to the game, the options over it, the main menu, quitting.
OverlayPanel& BuildGameMenu(rt::SceneObject& game, OverlayPanel& options) {
    auto overlay = panelkit::MakeOverlay(game, "GameMenu", "GameMenu/Title", 760.f, 680.f);
    auto& menu = overlay.root.AddComponent<GameMenu>();
    OverlayPanel& panel = overlay.panel;
    // Unlike the slider rows, these entries do unrelated things, so each carries its own function
    // in place of a pointer to a setter.
    struct Entry {
        const char* name;
        const char* key;
        const char* icon;
        bool primary;
        rt::Weak<rt::SceneObject> GameMenu::*field;
        std::function<void()> action;
    };
    // Resuming closes this panel, but opening the options does not: the game menu stays open
    // beneath them and is there again once they close. The functions refer to the components and
    // the canvas, not to the local overlay value.
    const Entry entries[] = {
        {"resumeButton", "GameMenu/Resume", "▶️", true, &GameMenu::resumeButton, [&panel] { panel.Close(); }},
        {"optionsButton", "Menu/Options", "⚙️", false, &GameMenu::optionsButton, [&options, &game] { OpenOver(options, game); }},
        {"mainMenuButton", "GameMenu/MainMenu", "🏠", false, &GameMenu::mainMenuButton, [&menu] { menu.BackToMainMenu(); }},
        {"quitButton", "Menu/Quit", "🚪", false, &GameMenu::quitButton, [&menu] { menu.QuitGame(); }},
    };
    // Entries start at 140, 270, 400 and 530, and the last one ends at 640.
    float y = 140.f;
    for (const Entry& e : entries) {
        auto& entry = kit::Box(overlay.card, e.name, {0.5f, 0.f}, {0.f, y}, {560.f, kEntryHeight}, {0.5f, 0.f});
        wiring::Wire(kit::Button(entry, e.key, e.primary ? kit::PrimaryButton() : kit::SecondaryButton(), e.icon), e.action);
        menu.*e.field = &entry;
        y += kEntryStep;
    }
    return panel;
}

// During a game a gear at the nest screen's top right opens the game menu; it goes with the
// nest's other controls while the map is shown.
void BuildGameMenuControl(GUILink& link, OverlayPanel& options) {
    rt::SceneObject* game = link.gameCanvas.get();
    // BuildMapScene creates NestControls, so the map has to be built first. If the canvas, this
    // object or the action bar is not there, the function returns before building anything, and
    // the game has neither gear nor game menu.
    rt::SceneObject* controls = game ? game->Find("NestControls") : nullptr;
    ActionBar* bar = game ? game->GetComponentInChildren<ActionBar>(true) : nullptr;
    if (!controls || !bar) return;
    OverlayPanel& menu = BuildGameMenu(*game, options);
    // Anchored to the top-right corner: the negative x moves the gear 24 inwards, and y moves it
    // 124 down.
    auto& gear = kit::Box(*controls, "gameMenuButton", {1.f, 0.f}, {-24.f, 124.f}, {104.f, 104.f}, {1.f, 0.f});
    kit::Card(gear, palette::kEarthLight, palette::kButtonRadius, palette::kCardEdge);
    kit::Emoji(kit::Box(gear, "Icon", {0.5f, 0.5f}, {}, {64.f, 64.f}), "⚙️");
    auto& button = gear.AddComponent<rt::Button>();
    // The canvas pointer is a local variable and so is captured by value, while menu refers to the
    // component itself.
    wiring::Wire(button, [&menu, game] { OpenOver(menu, *game); });
    // The action bar keeps the gear's button although the gear is not placed inside the bar.
    bar->gameMenuButton = &button;
}

void BuildOptionsPanel(rt::SceneObject& menu, rt::Button& opener, GUILink& link) {
    auto overlay = panelkit::MakeOverlay(menu, "Options", "Options/Title", 1240.f, 660.f);
    auto& options = overlay.root.AddComponent<Options>();
    options.closeButton = &overlay.panel.closeButton->gameObject();
    // No text is asked for, so this row has no number and the slider moves freely between 0 and 1,
    // starting in the middle.
    auto& music = SliderRow(overlay.card, "backgroundSlider", "Options/Music", 170.f, {0.f, 1.f, 0.5f});
    // The value sent by the slider is dropped, as the setter takes none. Options holds both
    // sliders in its own fields, so those have to be assigned for it to reach them.
    music.onValueChanged.AddListener(options, [&options](float) { options.SetVolumeBG(); });
    options.backgroundSlider = &music;
    auto& sounds = SliderRow(overlay.card, "interfaceSlider", "Options/Sounds", 300.f, {0.f, 1.f, 0.5f});
    sounds.onValueChanged.AddListener(options, [&options](float) { options.SetVolumeInterF(); });
    options.interfaceSlider = &sounds;
    auto& reset = kit::Box(overlay.card, "resetTutorialButton", {0.5f, 1.f}, {0.f, -40.f}, {640.f, 110.f}, {0.5f, 1.f});
    wiring::Wire(kit::Button(reset, "Tutorial/Reset", kit::SecondaryButton(), "🎓"), [&options] { options.ResetTutorial(); });
    options.resetTutorialButton = &reset;
    OverlayPanel& panel = overlay.panel;
    wiring::Wire(opener, [&panel, &menu] { OpenOver(panel, menu); });
    // Comes last because the game menu's options entry opens this same panel, which must exist by
    // then.
    BuildGameMenuControl(link, panel);
}

// Serves as the builder of the prefab registered in BuildMenuPanels, so it fills the root object
// it is given and does not create one under a parent.
void BuildLanguagePanel(rt::SceneObject& root) {
    root.AddComponent<rt::RectTransform>().SetStretch();
    // The root is stretched, so this shade covers the whole area behind the card.
    root.AddComponent<rt::Image>(palette::kShade, rt::Picture::Box());
    auto& panel = root.AddComponent<LanguagePanel>();
    auto& card = kit::Box(root, "Card", {0.5f, 0.5f}, {}, {760.f, 640.f});
    kit::Card(card, palette::kCard, palette::kCardRadius, palette::kCardEdge);
    auto& title = kit::Box(card, "Title", {0.5f, 0.f}, {0.f, 30.f}, {520.f, 80.f}, {0.5f, 0.f});
    kit::Term(title, "Language/Title", 54.f, palette::kSand, true);

    // Ties a button to the language it selects and to the panel's field that keeps it. The
    // language string is what SelectLanguage receives, while the key just names the caption.
    struct Choice {
        const char* name;
        const char* key;
        const char* language;
        rt::Weak<rt::Button> LanguagePanel::*field;
    };
    static constexpr Choice kChoices[] = {
        {"en_Button", "Language/English", "English", &LanguagePanel::en_Button},
        {"de_Button", "Language/German", "German", &LanguagePanel::de_Button},
        {"es_Button", "Language/Spanish", "Spanish", &LanguagePanel::es_Button},
    };
    // Buttons 120 high start at 150, 300 and 450, which leaves gaps of 30 and ends the last at 570
    // in a card 640 high.
    float y = 150.f;
    for (const Choice& c : kChoices) {
        auto& o = kit::Box(card, c.name, {0.5f, 0.f}, {0.f, y}, {560.f, 120.f}, {0.5f, 0.f});
        auto& button = kit::Button(o, c.key, kit::SecondaryButton());
        // An owned copy, captured by value, so the press does not depend on the loop variable.
        const std::string language = c.language;
        wiring::Wire(button, [&panel, language] { panel.SelectLanguage(language); });
        panel.*c.field = &button;
        y += 150.f;
    }

    // Directly under the panel, so that it names the panel it closes.
    auto& back = kit::Box(root, "backButton", {0.5f, 0.5f}, {356.f, -296.f}, {96.f, 96.f}, {1.f, 0.f});
    // The button hangs by its top-right corner, measured from the screen's centre. The card
    // reaches 380 to the right and 320 up, so the offsets 356 and -296 put that corner 24 inside
    // both edges. A change of the card's size has to be carried over to them.
    kit::Card(back, palette::kEarthLight, 48.f, rt::Color{1, 1, 1, 0.18f});
    auto& button = back.AddComponent<rt::Button>();
    auto& closer = back.AddComponent<BackButton>();
    wiring::Wire(button, [&closer] { closer.OnClick(); });
    auto& icon = kit::Box(back, "Icon", {0.5f, 0.5f}, {}, {56.f, 56.f});
    kit::Emoji(icon, "✖️");
    panel.backButton = &back;
}

// The menu's entries, top to bottom: new game, continue, options, language, quit.
void LayOutEntries(rt::SceneObject& card, std::initializer_list<rt::SceneObject*> entries) {
    // The card's height follows the number of entries. Five give 40 + 130 * 5 = 690; they start at
    // 30, 160, 290, 420 and 550, and the last ends at 660, which leaves 30 below as well as above.
    card.GetComponent<rt::RectTransform>()->sizeDelta.y = 40.f + kEntryStep * static_cast<float>(entries.size());
    float y = 30.f;
    for (rt::SceneObject* entry : entries) {
        // Replaces whatever position an entry had. The load and quit controls were made elsewhere,
        // and the new entries are created without a position, so the order of the list alone
        // decides the layout.
        entry->GetComponent<rt::RectTransform>()->SetFixed({0.5f, 0.f}, {0.f, y}, {520.f, kEntryHeight}, {0.5f, 0.f});
        y += kEntryStep;
    }
}

} // namespace

void BuildMenuPanels(GUILink& link) {
    rt::SceneObject* menu = link.mainMenu.get();
    MainMenu* mainMenu = menu ? menu->GetComponent<MainMenu>() : nullptr;
    rt::SceneObject* card = menu ? menu->Find("Entries") : nullptr;
    rt::Button* load = link.loadGameButton.get();
    // Everything needed is checked before anything is created, so a menu that lacks one of these
    // parts is left as it was and not half filled.
    if (!mainMenu || !card || !load || !mainMenu->quitButton) return;
    rt::Scene& scene = menu->scene();

    // Creates an entry, stores its object in the given field of the main menu, and returns its
    // button so that a panel builder can wire it as the opener.
    auto entry = [&](const char* name, const char* key, const char* emoji, rt::Weak<rt::SceneObject>& field) -> rt::Button& {
        auto& o = kit::Box(*card, name, {0.5f, 0.f}, {}, {520.f, kEntryHeight}, {0.5f, 0.f});
        auto& button = kit::Button(o, key, kit::SecondaryButton(), emoji);
        field = &o;
        return button;
    };
    auto& newGame = entry("newGameButton", "Menu/NewGame", "🌱", mainMenu->newGameButton);
    auto& options = entry("optionsButton", "Menu/Options", "🔊", mainMenu->optionsButton);
    auto& language = entry("languageButton", "Menu/Language", "🌐", mainMenu->languageButton);
    LayOutEntries(*card,
                  {&newGame.gameObject(), &load->gameObject(), &options.gameObject(), &language.gameObject(), mainMenu->quitButton.get()});

    // Continuing starts from the save; the menu decides whether there is one.
    wiring::Wire(*load, [&scene] {
        // The game logic is looked up at the press and not while building, and the press does
        // nothing if there is none.
        if (auto* logic = GameLogic::instance(scene)) logic->StartGame(true);
    });
    BuildNewGamePanel(*menu, newGame);
    BuildOptionsPanel(*menu, options, link);

    UIManager* manager = UIManager::Instance(scene);
    // The panel stack gets the canvas that holds the main menu, not the menu itself.
    manager->menuCanvas = menu->parent();
    manager->gameCanvas = link.gameCanvas;
    // Registered under the same constant that the language entry passes when it opens the panel;
    // the two names have to stay equal.
    manager->languagePanel = rt::Prefab{std::string(UIManager::kLanguagePanel), BuildLanguagePanel};
    wiring::Wire(language, [&scene] {
        if (auto* stack = UIManager::Instance(scene)) stack->OpenMenuCanvasPanel(std::string(UIManager::kLanguagePanel));
    });
}

} // namespace myrmica
