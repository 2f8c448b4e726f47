#pragma once
#include <string>

namespace rt {
class Scene;
}

namespace myrmica {

// What the player is looking at, by name: the screen ("LoadScene", "mainMenu", ...), the
// open map pop-up and the top panel (empty when none).
struct ScreenState {
    std::string screen;
    std::string popup;
    std::string panel;
};

ScreenState CurrentScreen(const rt::Scene& scene);

} // namespace myrmica
