#pragma once
#include "core/ControlSource.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Slider.h"

namespace myrmica {

// The new-game panel: the colony's starting values and the number of rival colonies, each set
// from its slider (whole part of the slider's value), then the start control.
class StartGamePanelController : public rt::Component, public ControlSource {
public:
    int workerStartValue = 20;
    int chdStartValue = 100;
    int protStartValue = 20;
    int materialStartValue = 10;
    int aiStartValue = 0;

    void SetWorkerStart(float value);
    void SetCHDStart(float value);
    void SetProtStart(float value);
    void SetMaterialStart(float value);
    void SetAIStart(float value);
    // Gives the colony the five values and starts a new game.
    void StartGame();

    rt::Weak<rt::Slider> workerSlider;
    rt::Weak<rt::Slider> chdSlider;
    rt::Weak<rt::Slider> protSlider;
    rt::Weak<rt::Slider> materialSlider;
    rt::Weak<rt::Slider> aiSlider;
    rt::Weak<rt::Button> startButton;
    rt::Weak<rt::Button> closeButton;

    std::vector<NamedControl> Controls() const override;
};

} // namespace myrmica
