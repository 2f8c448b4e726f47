#pragma once
#include "core/ControlSource.h"
#include "runtime/Component.h"

namespace myrmica {

// The main menu's behaviour when the game scene starts: the load-game control is usable
// only when a saved game exists, and the loading text is cleared, or tells the player that a
// save could not be read.
class MainMenu : public rt::Component, public ControlSource {
public:
    rt::Weak<rt::SceneObject> newGameButton;
    rt::Weak<rt::SceneObject> optionsButton;
    rt::Weak<rt::SceneObject> languageButton;
    rt::Weak<rt::SceneObject> quitButton;
    rt::Weak<rt::SceneObject> highScoresButton;
    rt::Weak<rt::SceneObject> statisticsButton;

    std::vector<NamedControl> Controls() const override;

protected:
    void Start() override;
};

} // namespace myrmica
