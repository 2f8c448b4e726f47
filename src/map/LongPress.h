#pragma once
#include "runtime/Component.h"
#include "runtime/Weak.h"

namespace myrmica {

class HarvestPopup;

// On the harvest pop-up's "MinusButton" and "PlusButton": a short tap changes the number by
// one, holding it changes it by ten after 0.75 s and again every further 0.75 s.
class LongPress : public rt::Component {
public:
    bool isDown = false;
    float downTime = 0.f;
    float timer = 0.75f;
    rt::Weak<HarvestPopup> instance;

    void OnPointerDown();
    void OnPointerUp();

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsPlus() const;
};

} // namespace myrmica
