#pragma once
#include "core/ControlSource.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"

namespace myrmica {

// The menu behind the gear during a game: back to the game, the options, the main menu, or
// quitting. Leaving the game saves it first, so Continue resumes exactly where the player was.
// While it is open the world stands still: the figures, their timers and the clock wait
// under it and go on from where they were when it closes.
class GameMenu : public rt::Component, public ControlSource {
public:
    rt::Weak<rt::SceneObject> resumeButton;
    rt::Weak<rt::SceneObject> optionsButton;
    rt::Weak<rt::SceneObject> mainMenuButton;
    rt::Weak<rt::SceneObject> quitButton;

    void BackToMainMenu();
    void QuitGame();

    std::vector<NamedControl> Controls() const override;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace myrmica
