#pragma once
#include "core/ControlSource.h"
#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Slider.h"

namespace myrmica {

class LiveFightPopUp;

// Shows the live fight on its controls: the buttons of the phase, the bars, the numbers, the
// pictures and the outcome. Listed under the screen's own name, LiveFightPopUp.
class LiveFightPopUpView : public rt::Component, public ControlSource {
public:
    rt::Weak<LiveFightPopUp> screen;
    rt::Weak<rt::Button> cancelButton;
    rt::Weak<rt::Button> startFightButton;
    rt::Weak<rt::Button> fleeButton;
    rt::Weak<rt::Slider> playerSlider;
    rt::Weak<rt::Slider> enemySlider;
    rt::Weak<rt::Slider> auxPlayerL;
    rt::Weak<rt::Slider> auxPlayerU;
    rt::Weak<rt::Label> sliderText;
    rt::Weak<rt::SceneObject> soldiersLost;
    rt::Weak<rt::Label> soldiersLostText;
    rt::Weak<rt::SceneObject> foodGained;
    rt::Weak<rt::Label> foodGainedDescribtion;
    rt::Weak<rt::Label> soldiersFighting;
    rt::Weak<rt::Label> enemyFighting;
    rt::Weak<rt::Image> enemyImage;
    rt::Vec2 enemyImageSize{300.f, 300.f}; // at picture scale 1
    rt::Weak<rt::Image> fightIcon;
    rt::Weak<rt::Image> fightSwords;

    void Refresh() const;

    std::vector<NamedControl> Controls() const override;
    std::string ControlOwner() const override { return "LiveFightPopUp"; }

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
};

} // namespace myrmica
