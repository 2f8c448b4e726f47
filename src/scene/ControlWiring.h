#pragma once
#include <functional>
#include <string>

#include "runtime/Scene.h"
#include "runtime/ui/Button.h"

namespace myrmica {
class MapMenu;
class ModelBinding;
} // namespace myrmica

namespace myrmica::wiring {

// The one way the scene wires a control: what a click does, the screen that then shows what the
// rules decided, and for a map pop-up's control the name the driver presses it by. The views
// list their own controls by field for the driver; a map pop-up's are named here.

// Brings a screen up to date after a click.
using Refresh = std::function<void()>;
// The game screen: the nest screen's bars and buttons, the map's corner and the panels over them.
Refresh GameScreen(rt::Scene& scene);
// A map pop-up's binding, while the pop-up is still open after the click.
Refresh Binding(ModelBinding& binding);
// A view that shows a game panel and redraws itself from it (the fight screens).
template <class View>
Refresh ViewOf(const View& view) {
    return [&view] { view.Refresh(); };
}

// A click on `button` runs `action`, then `refresh`.
void Wire(rt::Button& button, Refresh refresh, std::function<void()> action);
// A control of the game screen or of a panel over it: a click runs `action`, then the game
// screen shows what it decided.
void Wire(rt::Button& button, std::function<void()> action);
// A control of a map pop-up, which the driver presses as `field`.
void Wire(MapMenu& popUp, std::string field, rt::Button& button, Refresh refresh, std::function<void()> action);
// A control of a map pop-up that the driver presses as `field` and whose presses the pop-up
// reads by itself (a held minus or plus).
void Name(MapMenu& popUp, std::string field, rt::Button& button);
// A label or panel of a map pop-up that the driver lists as `field`.
void Name(MapMenu& popUp, std::string field, rt::SceneObject& shown);

} // namespace myrmica::wiring
