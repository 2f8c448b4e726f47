#pragma once
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"

namespace rt {
class Scene;
class SceneObject;
} // namespace rt

namespace myrmica {

// A panel that stays in the scene and is shown over its screen (the maintenance and drone
// panels, the new-game panel, the options): its shade takes the pointer, so only the panel's
// own controls can be used until its close control hides it again.
class OverlayPanel : public rt::Component {
public:
    rt::Weak<rt::Button> closeButton;

    void Open();
    void Close();
    bool IsOpen() const;

    // The open panel drawn on top: the panel stack's top, else the last open overlay in
    // hierarchy order; nullptr when none is open.
    static rt::SceneObject* TopPanel(const rt::Scene& scene);
};

} // namespace myrmica
