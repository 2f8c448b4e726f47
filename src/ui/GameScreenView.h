#pragma once
#include "runtime/Component.h"

namespace rt {
class Scene;
}

namespace myrmica {

// Shows what the colony's rules decided (GameScreenModel) on the real controls and screens
// held by GUILink: which controls can be pressed, their labels, the gears, the egg count and
// whether the menu or the game is shown. It runs every frame, and the controls that change
// the model ask for it at once so that the next look at the screen is up to date.
class GameScreenView : public rt::Component {
public:
    void Refresh();
    // Refreshes the scene's view, if it has one.
    static void RefreshIn(rt::Scene& scene);

protected:
    bool OnAttach() override;
    void OnDestroy() override;
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
};

} // namespace myrmica
