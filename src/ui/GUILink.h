#pragma once
#include "nest/Hooks/RoomControls.h"
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "ui/ControlSource.h"

namespace myrmica {

class ErrorPopUpControl;

// The scene-wide holder of references to the screens, controls and labels that game code
// reaches, and of the rooms' interior pictures. The scene builder fills it.
class GUILink : public rt::Component, public ControlSource, public RoomControls {
public:
    // event and error display
    rt::Weak<ErrorPopUpControl> errorMessageHandler;
    // menu and views
    rt::Weak<rt::SceneObject> mainMenu;
    rt::Weak<rt::SceneObject> mainMenuBackground;
    rt::Weak<rt::SceneObject> gameCanvas;
    rt::Weak<rt::Camera> nestCamera;
    rt::Weak<rt::Button> loadGameButton;
    rt::Weak<rt::Label> loadingText;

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
