/*
 * Turns text commands into the taps and presses a player could make on the world map and its
 * pop-ups. Handlers check the shape of their arguments first and answer Malformed, then look at
 * the scene and answer Refused when the control or tile is out of reach. A successful command
 * advances one frame, so the game has reacted before the next line is read. All pop-up handling
 * goes through one lookup: an open pop-up blocks tapping tiles and is the target of call and
 * press.
 */
#include "sim/MapCommands.h"

#include <string>

#include "map/ClickHandler.h"
#include "map/GridBuilder.h"
#include "map/HexGrid.h"
#include "map/MapMenu.h"
#include "map/Tile.h"
#include "runtime/SceneObject.h"
#include "runtime/ui/Button.h"
#include "sim/CommandRegistry.h"
#include "sim/Driver.h"
#include "ui/BackToNest.h"
#include "ui/MenuController.h"
#include "ui/OverlayPanel.h"

namespace myrmica::sim {

namespace {

// A reference with no object behind it counts as hidden.
bool Shown(const rt::Weak<rt::SceneObject>& o) { return o && o->activeInHierarchy(); }

// A control of the switch that the player must be able to see and press.
// A control of the map switch, given by where it lies.
Outcome PressSwitchControl(Driver& driver, const Args& args, const char* name, rt::SceneObject* (*controlOf)(const BackToNest&)) {
    if (!args.empty()) return Outcome::Malformed(std::string(name) + " takes no arguments");
    BackToNest* switcher = BackToNest::instance(driver.scene());
    if (!switcher) return Outcome::Refused("there is no map in this scene");
    // The lookup takes the switcher by reference, so it has to come after the null check; it may
    // itself return null.
    rt::SceneObject* object = controlOf(*switcher);
    auto* button = object ? object->GetComponentInChildren<rt::Button>() : nullptr; // its own, or the one inside it
    // Click is the last operand, so a press is attempted only on an active object that has a
    // button. A false result from Click gives the same refusal.
    if (!object || !object->activeInHierarchy() || !button || !button->Click())
        return Outcome::Refused(std::string("the ") + name + " control is not shown");
    driver.AdvanceFrames(1);
    return Outcome::Done();
}

// Null means either that the scene has no menu controller or that no pop-up is open; callers treat
// both alike.
MapMenu* OpenPopUp(Driver& driver) {
    MenuController* menus = MenuController::instance(driver.scene());
    return menus ? menus->OpenPopUp() : nullptr;
}

Outcome Map(Driver& driver, const Args& args) {
    return PressSwitchControl(driver, args, "map", [](const BackToNest& s) -> rt::SceneObject* {
        // The map button is found by its path below buttonGroup, so the object names in the scene
        // must match this string.
        return s.buttonGroup ? s.buttonGroup->Find("NestMapControl/mapButton") : nullptr;
    });
}
Outcome Nest(Driver& driver, const Args& args) {
    return PressSwitchControl(driver, args, "nest", [](const BackToNest& s) { return s.backButton.get(); });
}
Outcome Scout(Driver& driver, const Args& args) {
    return PressSwitchControl(driver, args, "scout", [](const BackToNest& s) { return s.scoutButton.get(); });
}

Outcome Tap(Driver& driver, const Args& args) {
    if (args.size() != 2) return Outcome::Malformed("tap takes a row and a column");
    const auto row = ParseInt(args[0]), column = ParseInt(args[1]);
    if (!row || !column) return Outcome::Malformed("tap takes a row and a column");
    // Has to come before the index is computed: row 0 with column Columns would otherwise yield
    // the same index as row 1, column 0, and tap the wrong tile.
    if (*row < 0 || *row >= HexGrid::Rows || *column < 0 || *column >= HexGrid::Columns)
        return Outcome::Refused("there is no tile " + args[0] + " " + args[1]);
    const BackToNest* switcher = BackToNest::instance(driver.scene());
    GridBuilder* grid = GridBuilder::instance(driver.scene());
    if (!switcher || !grid || !switcher->MapShown()) return Outcome::Refused("the map is not shown");
    // The click goes straight to the tile's handler further down, with no screen position
    // involved, so anything lying over the map has to be ruled out here and in the next check.
    if (OpenPopUp(driver)) return Outcome::Refused("a map pop-up is open");
    if (const rt::SceneObject* top = OverlayPanel::TopPanel(driver.scene()))
        return Outcome::Refused("the " + top->name() + " panel is open over the map");
    // Tiles are numbered row by row: row 2, column 3 is index 2 * Columns + 3.
    Tile* tile = grid->TileAt(static_cast<std::size_t>(HexGrid::Columns * *row + *column));
    ClickHandler* handler = tile ? tile->clickHandler() : nullptr;
    if (!handler || !handler->IsActiveAndEnabled()) return Outcome::Refused("tile " + args[0] + " " + args[1] + " is hidden");
    handler->TileWasClicked();
    driver.AdvanceFrames(1);
    return Outcome::Done();
}

Outcome Call(Driver& driver, const Args& args) {
    if (args.empty() || args.size() > 2) return Outcome::Malformed("call takes an operation and maybe a number");
    // Stays empty when no number was typed, which lets the pop-up tell "no number" from 0.
    std::optional<int> number;
    if (args.size() == 2) {
        number = ParseInt(args[1]);
        if (!number) return Outcome::Malformed("call takes a whole number after the operation");
    }
    MapMenu* popUp = OpenPopUp(driver);
    if (!popUp) return Outcome::Refused("no map pop-up is open");
    // The wording follows the input: "call X" is refused with "no operation X without a number",
    // "call X 3" with just "no operation X".
    if (!popUp->Call(args[0], number))
        return Outcome::Refused("the open pop-up has no operation " + args[0] + (number ? "" : " without a number"));
    driver.AdvanceFrames(1);
    return Outcome::Done();
}

} // namespace

bool MapPopUpOpen(Driver& driver) { return OpenPopUp(driver) != nullptr; }

Outcome PressInMapPopUp(Driver& driver, const Args& args) {
    if (args.size() != 1) return Outcome::Malformed("press takes the name of a control");
    MapMenu* popUp = OpenPopUp(driver);
    if (!popUp) return Outcome::Refused("no map pop-up is open");
    for (const MapControl& control : popUp->Pressables()) {
        // The first control with a matching name settles the outcome, as every path below returns.
        if (control.field != args[0]) continue;
        // The button must sit on the control's own object; unlike the map switch's controls,
        // children are not searched.
        auto* button = control.object ? control.object->GetComponent<rt::Button>() : nullptr;
        if (!Shown(control.object) || !button) return Outcome::Refused(args[0] + " is not shown");
        // Tested before the pointer events are invoked, so a refused press has run none of their
        // listeners.
        if (!button->IsInteractable()) return Outcome::Refused(args[0] + " cannot be pressed");
        // A press is a press and a release over the control (which a held minus or plus reads).
        button->onPointerDown.Invoke();
        button->onPointerUp.Invoke();
        button->Click();
        driver.AdvanceFrames(1);
        return Outcome::Done();
    }
    return Outcome::Refused("the open pop-up has no control " + args[0]);
}

void AddMapCommands(CommandRegistry& registry) {
    registry.Add("map", "", Map);
    registry.Add("nest", "", Nest);
    registry.Add("tap", "ROW COLUMN", Tap);
    registry.Add("scout", "", Scout);
    registry.Add("call", "OPERATION [N]", Call);
}

} // namespace myrmica::sim
