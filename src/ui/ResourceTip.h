#pragma once
#include <string>
#include <string_view>

#include "core/ControlSource.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Label.h"

namespace myrmica {

// The card a press on a number of the resource bar opens under it: what the number counts and
// what it means for the colony. It closes by itself after a few seconds, or when the same
// number is pressed again.
class ResourceTip : public rt::Component, public ControlSource {
public:
    static constexpr float kShownSeconds = 5.f;

    rt::Weak<rt::SceneObject> card;
    rt::Weak<rt::Label> title;
    rt::Weak<rt::Label> description;

    // `field` names the number ("workerAnts", "chd", ...); the card is put at `x` along the bar.
    void Show(std::string_view field, float x);
    void Hide();

    std::vector<NamedControl> Controls() const override;

protected:
    void Update() override;

private:
    std::string shownField_;
    double shownAt_ = 0.0;
};

} // namespace myrmica
