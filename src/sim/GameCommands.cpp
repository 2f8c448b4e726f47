/*
 * Turns script commands into presses of the game's own controls. Most handlers check their words,
 * pick an owner class and a field, and leave the press and its outcome to PressControl; Close and
 * Press look for their button in the top panel and click it themselves. Wrong words are Malformed,
 * while a panel or control that is out of reach is Refused. Commands that need several steps check
 * what they can before the first press.
 */
#include "sim/GameCommands.h"

#include <array>
#include <utility>

#include "core/ControlSource.h"
#include "persistence/SaveInvariants.h"
#include "runtime/ui/Button.h"
#include "sim/Driver.h"
#include "sim/MapCommands.h"
#include "sim/PlayerControls.h"
#include "ui/BackButton.h"
#include "ui/OverlayPanel.h"
#include "ui/StartGamePanelController.h"

namespace myrmica::sim {

namespace {

using Word = std::pair<std::string_view, std::string_view>; // an argument and the field it names

// The one argument of a command that takes a choice from `choices`; the field it stands for.
std::optional<std::string_view> Choice(const Args& args, std::initializer_list<Word> choices) {
    // No value means a wrong word or a wrong number of them. A choice may stand for an empty
    // field, so callers must test the optional before the text.
    if (args.size() != 1) return std::nullopt;
    for (const auto& [word, field] : choices)
        if (args[0] == word) return field;
    return std::nullopt;
}

// A command without arguments that presses one control.
CommandRegistry::Handler Presses(std::string name, std::string_view owner, std::string_view field) {
    // The handler owns its copy of the name but only views owner and field, which must outlive the
    // registry; the string literals passed below do.
    return [name = std::move(name), owner, field](Driver& driver, const Args& args) {
        if (!args.empty()) return Outcome::Malformed(name + " takes no arguments");
        return PressControl(driver.scene(), owner, field);
    };
}

rt::SceneObject* TopPanel(Driver& driver) { return OverlayPanel::TopPanel(driver.scene()); }

bool TopPanelIs(Driver& driver, std::string_view name) {
    const rt::SceneObject* top = TopPanel(driver);
    return top && top->name() == name;
}

// Works in two passes: all arguments are checked and collected first, and only then is the panel
// opened and filled in. A mistake in the last argument therefore leaves the game as it was.
Outcome NewGame(Driver& driver, const Args& args) {
    using Setter = void (StartGamePanelController::*)(float);
    struct Value {
        std::string_view name;
        Setter setter;
        int max; // beyond it no panel and no save holds the value
    };
    static constexpr std::array<Value, 5> kValues{{
        {"workers", &StartGamePanelController::SetWorkerStart, SaveInvariants::kMaxCount},
        {"chd", &StartGamePanelController::SetCHDStart, SaveInvariants::kMaxCount},
        {"protein", &StartGamePanelController::SetProtStart, SaveInvariants::kMaxCount},
        {"material", &StartGamePanelController::SetMaterialStart, SaveInvariants::kMaxCount},
        {"rivals", &StartGamePanelController::SetAIStart, StartGamePanelController::kMaxRivals},
    }};
    // Setters are called in the order of the arguments, so with "workers=5 workers=9" the 9 is set
    // last.
    std::vector<std::pair<Setter, int>> settings;
    for (const std::string& word : args) {
        const auto eq = word.find('=');
        // "workers=20" splits at the first = into the name and 20. Without an =, or with a value
        // that is no whole number, the word is turned down below.
        const auto value = eq == std::string::npos ? std::nullopt : ParseInt(std::string_view(word).substr(eq + 1));
        const Value* known = eq == std::string::npos ? nullptr : [&]() -> const Value* {
            for (const Value& entry : kValues)
                if (entry.name == std::string_view(word).substr(0, eq)) return &entry;
            return nullptr;
        }();
        if (!known || !value) return Outcome::Malformed("new-game takes workers=N chd=N protein=N material=N rivals=N, not " + word);
        // The panel's sliders cannot go below nothing, nor to a colony no game could hold.
        if (*value < 0 || *value > known->max)
            return Outcome::Refused("the new-game panel sets " + std::string(known->name) + " from 0 to " + std::to_string(known->max) +
                                    ", not " + std::to_string(*value));
        settings.emplace_back(known->setter, *value);
    }

    rt::Scene& scene = driver.scene();
    // The main menu's button is pressed only if the panel is not on top already, so the command
    // works from either place.
    if (!TopPanelIs(driver, "StartGamePanelController"))
        if (Outcome opened = PressControl(scene, "MainMenu", "newGameButton"); opened.kind != Outcome::Kind::Done) return opened;
    auto* panel = scene.FindObjectOfType<StartGamePanelController>();
    if (!panel) return Outcome::Refused("the new-game panel did not open");
    for (const auto& [setter, value] : settings) (panel->*setter)(static_cast<float>(value));
    return PressControl(scene, "StartGamePanelController", "startButton");
}

Outcome Hatch(Driver& driver, const Args& args) {
    const auto field = Choice(args, {{"worker", "hatchWorkersButton"}, {"soldier", "hatchSoldiersButton"}, {"drone", "hatchDroneButton"}});
    if (!field) return Outcome::Malformed("hatch takes worker, soldier or drone");
    return PressControl(driver.scene(), "GUILink", *field);
}

// From the drones' panel when it is open, else from the nest screen.
Outcome ReleaseDrones(Driver& driver, const Args& args) {
    if (!args.empty()) return Outcome::Malformed("release-drones takes no arguments");
    if (TopPanelIs(driver, "NestDronePanel")) return PressControl(driver.scene(), "NestDronePanel", "releaseDronesButton");
    return PressControl(driver.scene(), "GUILink", "releaseDroneButton");
}

// Three of the choices are fields of NestMaintenance, but the hibernate button belongs to GUILink.
// The empty field marks that case and is sorted out before the last press.
Outcome Maintenance(Driver& driver, const Args& args) {
    const auto field =
        Choice(args, {{"repair", "repairButton"}, {"remove", "removeButton"}, {"expand", "expandButton"}, {"hibernate", ""}});
    if (!field) return Outcome::Malformed("maintenance takes repair, remove, expand or hibernate");
    if (!TopPanelIs(driver, "NestMaintenance")) return Outcome::Refused("the maintenance panel is not open");
    if (field->empty()) return PressControl(driver.scene(), "GUILink", "NM_HibernateButton");
    return PressControl(driver.scene(), "NestMaintenance", *field);
}

// Panels by class, with the controls that open them on the screens where they exist. A control
// of the game menu is reached through the gear that opens it, as the player would.
Outcome Open(Driver& driver, const Args& args) {
    if (args.size() != 1) return Outcome::Malformed("open takes the name of a panel");
    struct Opener {
        std::string_view panel;
        std::string_view owner;
        std::string_view field;
    };
    // Kept apart from the table because it is used twice: as an entry of its own, and as the first
    // step towards controls inside the game menu.
    static constexpr Opener kGameMenu{"GameMenu", "ActionBar", "gameMenuButton"};
    static constexpr Opener kOpeners[] = {
        kGameMenu,
        {"NestMaintenance", "ActionBar", "maintenanceButton"},
        {"NestDronePanel", "ActionBar", "dronePanelButton"},
        {"KillAnts", "ActionBar", "cullButton"},
        {"LanguagePanel", "ActionBar", "languageButton"},
        {"LanguagePanel", "MainMenu", "languageButton"},
        {"Options", "MainMenu", "optionsButton"},
        {"Options", "GameMenu", "optionsButton"},
        {"StartGamePanelController", "MainMenu", "newGameButton"},
        {"ScoreBoard", "MainMenu", "highScoresButton"},
        {"ShowStats", "MainMenu", "statisticsButton"},
    };
    rt::Scene& scene = driver.scene();
    // Looks without pressing, so that a way can be chosen before anything changes.
    const auto shown = [&scene](const Opener& o) {
        const rt::SceneObject* control = FindControl(scene, o.owner, o.field);
        return control && control->activeInHierarchy();
    };
    // The first opener whose control is shown wins. If none is, the last match stays, so the press
    // below still has a control to report on. For Options that is the GameMenu entry, which leads
    // on to the step through the gear.
    const Opener* usable = nullptr;
    for (const Opener& o : kOpeners) {
        if (o.panel != args[0]) continue;
        usable = &o;
        if (shown(o)) break;
    }
    if (!usable) return Outcome::Refused("no panel " + args[0] + " can be opened");
    // A control inside the game menu needs the menu on top first. If it is there already, the gear
    // is not pressed again.
    if (usable->owner == kGameMenu.panel && !TopPanelIs(driver, kGameMenu.panel)) {
        // Nothing may change unless the whole way there is open.
        if (!shown(kGameMenu)) return PressControl(scene, kGameMenu.owner, kGameMenu.field);
        if (Outcome opened = PressControl(scene, kGameMenu.owner, kGameMenu.field); opened.kind != Outcome::Kind::Done) return opened;
    }
    return PressControl(scene, usable->owner, usable->field);
}

// The top panel's back or close control.
Outcome Close(Driver& driver, const Args& args) {
    if (!args.empty()) return Outcome::Malformed("close takes no arguments");
    rt::SceneObject* top = TopPanel(driver);
    if (!top) return Outcome::Refused("no panel is open");
    rt::Button* control = nullptr;
    // A back button inside the panel comes before the overlay's own close button. The second is
    // looked at only when there is no BackButton at all.
    if (auto* back = top->GetComponentInChildren<BackButton>()) control = back->gameObject().GetComponent<rt::Button>();
    else if (auto* overlay = top->GetComponent<OverlayPanel>()) control = overlay->closeButton.get();
    if (!control) return Outcome::Refused("the " + top->name() + " panel has no close control");
    if (!control->Click()) return Outcome::Refused("the " + top->name() + " panel cannot be closed now");
    return Outcome::Done();
}

// A control of the top panel by its field name.
Outcome Press(Driver& driver, const Args& args) {
    if (args.size() != 1) return Outcome::Malformed("press takes the field name of a control");
    // A panel opened over a map pop-up (the live fight over the rival nest screen) takes the
    // finger first.
    if (MapPopUpOpen(driver) && !TopPanel(driver)) return PressInMapPopUp(driver, args);
    rt::Scene& scene = driver.scene();
    rt::SceneObject* top = TopPanel(driver);
    if (!top) return Outcome::Refused("no panel is open");
    // Goes through the controls that the sources list by field name. The first one that fits
    // decides the outcome, even if it is hidden or cannot be pressed.
    for (ControlSource* source : scene.TrackedObjectsOfType<ControlSource>(true)) {
        for (const NamedControl& control : source->Controls()) {
            rt::SceneObject* object = control.object.get();
            // Different classes may use the same field name, so a match counts only if its object
            // lies within the top panel.
            if (control.field != args[0] || !object || !IsWithin(*object, *top)) continue;
            if (!object->activeInHierarchy()) return Outcome::Refused(args[0] + " is not shown");
            auto* button = object->GetComponent<rt::Button>();
            if (!button) return Outcome::Refused(args[0] + " is not a button");
            if (!button->Click()) return Outcome::Refused(args[0] + " cannot be pressed now");
            return Outcome::Done();
        }
    }
    return Outcome::Refused("the " + top->name() + " panel has no control " + args[0]);
}

// A control by its "dump ui" name, pressed the way a finger would: what a recorded game
// replays for a click that no other command names.
Outcome Click(Driver& driver, const Args& args) {
    const std::size_t dot = args.size() == 1 ? args[0].find('.') : std::string::npos;
    // Both sides of the first dot must hold something: "ActionBar.nextTurnButton" gives owner and
    // field, while ".x" and "x." are malformed.
    if (dot == std::string::npos || dot == 0 || dot + 1 == args[0].size())
        return Outcome::Malformed("click takes a control as Class.field");
    return PressControl(driver.scene(), std::string_view(args[0]).substr(0, dot), std::string_view(args[0]).substr(dot + 1));
}

} // namespace

// The owner and field texts here and in the handlers are looked up while the game runs, so
// renaming a control's class or field calls for the same change in this file.
void AddGameCommands(CommandRegistry& registry) {
    registry.Add("new-game", "[workers=N] [chd=N] [protein=N] [material=N] [rivals=N]", NewGame);
    registry.Add("load-game", "", Presses("load-game", "GUILink", "loadGameButton"));
    registry.Add("info-box", "", Presses("info-box", "InfoBox", "infoButton"));
    registry.Add("next-turn", "", Presses("next-turn", "ActionBar", "nextTurnButton"));
    registry.Add("end-turn", "", Presses("end-turn", "EventPanelHandler", "endTurnButton"));
    registry.Add("lay-egg", "", Presses("lay-egg", "ActionBar", "layEggButton"));
    registry.Add("hatch", "worker|soldier|drone", Hatch);
    registry.Add("release-drones", "", ReleaseDrones);
    registry.Add("maintenance", "repair|remove|expand|hibernate", Maintenance);
    registry.Add("open", "NAME", Open);
    registry.Add("close", "", Close);
    registry.Add("press", "NAME", Press);
    registry.Add("click", "Class.field", Click);
}

} // namespace myrmica::sim
