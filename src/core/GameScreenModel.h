#pragma once
#include <string>

#include "core/ButtonModel.h"
#include "runtime/Component.h"

namespace rt {
class Scene;
}

namespace myrmica {

// What the colony's rules set on the nest screen and the end screens: which controls can be
// pressed, their labels, and which screens and pictures are shown. The rules write it; the
// scene binds it to the real controls and draws it. Labels hold term keys except where noted;
// the game-over texts are already translated.
class GameScreenModel : public rt::Component {
public:
    // The scene's model, or nullptr when the scene has none (then the rules only count).
    static GameScreenModel* instance(rt::Scene& scene);

    // Brood and drones. The hatch buttons start unusable: a new colony has no larvae. Their
    // labels are the scene's own (an empty label here leaves the control's text alone).
    ButtonModel hatchWorkersButton{false, ""};
    ButtonModel hatchSoldiersButton{false, ""};
    ButtonModel hatchDroneButton{false, ""};
    ButtonModel releaseDroneButton{true, "Ants/Dronen"};

    // Maintenance orders: the three order labels, the hibernate button and the next-turn label.
    std::string NM_Repair = "Button/Send";
    std::string NM_Remove = "Button/Send";
    std::string NM_Expand = "Button/Send";
    ButtonModel NM_HibernateButton{false, "Button/Hibernate"};
    std::string nextTurnButtonText = "Nest/Next Turn";
    // The turning gears shown (and animated) while a working order is on.
    bool gearsShown = false;

    // Winter: the snow layers of the map, the nest and the rival nest, and the opacity of the
    // two falling-snow sprites.
    bool snowShown = false;
    float snowEffectAlpha = 0.f;

    // Menu and game views.
    bool mainMenuShown = true;
    bool gameCanvasShown = false;

    // End screens.
    bool gameOverScreenShown = false;
    std::string gameOverTitle;
    std::string gameOverAddDescribtion;
    bool winScreenShown = false;

protected:
    bool OnAttach() override;
    void OnDestroy() override;
};

} // namespace myrmica
