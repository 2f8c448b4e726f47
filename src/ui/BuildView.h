#pragma once
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"
#include "ui/CameraControl.h"
#include "ui/LocalizedText.h"

namespace myrmica {

// The nest screen's build control: opens the build view (the cells on offer show, a tap on
// one opens the build panel) and closes it again. Leaving the nest screen closes it too.
class BuildView : public rt::Component {
public:
    void Open();
    void Close();
    void Toggle() { IsOpen() ? Close() : Open(); }
    bool IsOpen() const;

    rt::Weak<CameraControl> cameraControl;
    rt::Weak<rt::SceneObject> buildPanel;
    // The control's caption: "Build/Open" while closed, "Build/Done" while open.
    rt::Weak<LocalizedText> caption;
    // The line telling the player to tap a marked cell, shown while open and no panel is.
    rt::Weak<rt::SceneObject> hint;

protected:
    void OnDisable() override { Close(); }
    void Update() override;
};

} // namespace myrmica
