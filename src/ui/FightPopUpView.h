#pragma once
#include "core/ControlSource.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Slider.h"

namespace myrmica {

class FightPopUp;

// Shows the fight preparation menu's choice on its controls, listed under the menu's own name.
class FightPopUpView : public rt::Component, public ControlSource {
public:
    rt::Weak<FightPopUp> menu;
    rt::Weak<rt::Button> minusButton;
    rt::Weak<rt::Button> plusButton;
    rt::Weak<rt::Label> amountofSoldiers;
    rt::Weak<rt::Label> kill_textchanceOfWinning;
    rt::Weak<rt::Slider> attack_outcome;
    rt::Weak<rt::Button> sendSoldiersButton;
    rt::Weak<rt::Button> closeButton;
    // The send caption's size on our canvas when the menu asks for its full size; the menu's
    // sizes are kept in proportion to it.
    float sendCaptionSize = 44.f;

    // Writes the menu's state into the controls; the listing does it first, so what the
    // driver reads is what the rules left.
    void Refresh() const;

    std::vector<NamedControl> Controls() const override;
    std::string ControlOwner() const override { return "FightPopUp"; }

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
};

} // namespace myrmica
