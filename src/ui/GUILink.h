#pragma once
#include "core/ControlSource.h"
#include "nest/Hooks/RoomControls.h"
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

namespace myrmica {

class ErrorPopUpControl;
class EventPanelHandler;

// The scene-wide holder of references to the screens, controls and labels that game code
// reaches, and of the rooms' interior pictures. The scene builder fills it.
class GUILink : public rt::Component, public ControlSource, public RoomControls {
public:
    // event and error display
    rt::Weak<EventPanelHandler> eventPanel;
    rt::Weak<ErrorPopUpControl> errorMessageHandler;
    // brood and drone controls of the nest screen
    rt::Weak<rt::Button> releaseDroneButton;
    rt::Weak<rt::Label> releaseDroneButtonText;
    rt::Weak<rt::Button> hatchDroneButton;
    rt::Weak<rt::Button> hatchSoldiersButton;
    rt::Weak<rt::Button> hatchWorkersButton;
    rt::Weak<rt::Label> eggCounterText;
    // end screens
    rt::Weak<rt::SceneObject> gameOverScreen;
    rt::Weak<rt::Label> gameOverAddDescribtion;
    rt::Weak<rt::SceneObject> winScreen;
    // menu and views
    rt::Weak<rt::SceneObject> mainMenu;
    rt::Weak<rt::SceneObject> mainMenuBackground;
    rt::Weak<rt::SceneObject> gameCanvas;
    rt::Weak<rt::Camera> nestCamera;
    rt::Weak<rt::Button> loadGameButton;
    // nest maintenance controls: the three order labels and the hibernate button
    rt::Weak<rt::Label> NM_Repair;
    rt::Weak<rt::Label> NM_Remove;
    rt::Weak<rt::Label> NM_Expand;
    rt::Weak<rt::Button> NM_HibernateButton;
    rt::Weak<rt::Label> nextTurnButtonText;
    rt::Weak<rt::Label> loadingText;
    // Shown while a maintenance order is on.
    rt::Weak<rt::SceneObject> gears;
    // winter on the rival nest view: the snow on its ground, and the falling snow whose
    // sprites take the winter's opacity
    rt::Weak<rt::SceneObject> snowAINest;
    rt::Weak<rt::SceneObject> snowAIEffect;

    static GUILink* instance(const rt::Scene& scene);
    void ShowErrorMessage(int index);
    // A placed room shows the brood and drone controls it makes available.
    void UnlockButtons(RoomType type) override;

    std::vector<NamedControl> Controls() const override;

protected:
    bool OnAttach() override;
    void OnDestroy() override;
};

} // namespace myrmica
