/*
 * Joins what a click does with the screen update that must follow it. The overloads of Wire all
 * end in the one that adds the click listener, and a pop-up's controls are also registered under a
 * field name.
 */
#include "scene/ControlWiring.h"

#include "map/MapMenu.h"
#include "map/Tile.h"
#include "ui/GameScreenView.h"
#include "ui/ModelBinding.h"

namespace myrmica::wiring {

// Holds the scene by reference, so the returned function must not outlive it.
Refresh GameScreen(rt::Scene& scene) {
    return [&scene] { GameScreenView::RefreshIn(scene); };
}

Refresh Binding(ModelBinding& binding) {
    // A closed pop-up's binding reads a tile that is gone.
    return [&binding] {
        if (binding.gameObject().activeInHierarchy()) binding.Refresh();
    };
}

void Wire(rt::Button& button, Refresh refresh, std::function<void()> action) {
    // The action runs first, so that the refresh reads the state it left behind.
    button.onClick.AddListener(button, [action = std::move(action), refresh = std::move(refresh)] {
        action();
        refresh();
    });
}

void Wire(rt::Button& button, std::function<void()> action) { Wire(button, GameScreen(button.scene()), std::move(action)); }

void Wire(MapMenu& popUp, std::string field, rt::Button& button, Refresh refresh, std::function<void()> action) {
    Name(popUp, std::move(field), button);
    Wire(button, std::move(refresh), std::move(action));
}

void Name(MapMenu& popUp, std::string field, rt::Button& button) { popUp.AddPressable(std::move(field), button.gameObject()); }

void Name(MapMenu& popUp, std::string field, rt::SceneObject& shown) { popUp.AddPressable(std::move(field), shown); }

} // namespace myrmica::wiring
