#pragma once
#include <array>
#include <vector>

#include "core/ControlSource.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/render/Picture.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"

namespace myrmica {

// The season strip beside the resource bar: the previous turn, the current one and the next
// four as pictures, and the season's name with the year. It follows the calendar.
class SeasonsBar : public rt::Component, public ControlSource {
public:
    static constexpr int kSlots = 6;

    // By the calendar's picture index: 0 spring or summer, 2 autumn, 3 winter (1 is unused).
    std::vector<rt::Picture> seasonsprites;
    // Left to right; the first slot is the previous turn, the second the current one.
    std::array<rt::Weak<rt::Image>, kSlots> seasonBarSprites;
    rt::Weak<rt::Label> seasonText;

    void RefreshBar();

    std::vector<NamedControl> Controls() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { RefreshBar(); }
};

} // namespace myrmica
