#pragma once
#include "core/ControlSource.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Slider.h"

namespace myrmica {

// The options screen: the background-music and interface-sound volumes, kept in the settings
// store, which is written out when the screen is hidden so that a choice made on the main
// menu survives quitting. The sounds pick them up the next time the game scene starts.
class Options : public rt::Component, public ControlSource {
public:
    rt::Weak<rt::Slider> backgroundSlider;
    rt::Weak<rt::Slider> interfaceSlider;
    rt::Weak<rt::SceneObject> closeButton;
    rt::Weak<rt::SceneObject> resetTutorialButton;

    // Each stores its slider's value.
    void SetVolumeBG();
    void SetVolumeInterF();
    // Lets every tutorial screen show again.
    void ResetTutorial();

    std::vector<NamedControl> Controls() const override;

protected:
    void Start() override;
    void OnDisable() override;
};

} // namespace myrmica
