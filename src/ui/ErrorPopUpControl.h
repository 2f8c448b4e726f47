#pragma once
#include <optional>
#include <string_view>

#include "core/ControlSource.h"
#include "core/Hooks/ErrorPopUp.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Label.h"

namespace myrmica {

// The pop-up that tells the player briefly why an order was refused, and closes itself two
// seconds after it was asked to show.
class ErrorPopUpControl : public rt::Component, public ControlSource, public ErrorPopUp {
public:
    static constexpr float kShowSeconds = 2.f;
    // Indexes up to this one are shortages and show the "not enough" label.
    static constexpr int kLastShortageIndex = 10;

    rt::Weak<rt::Label> errorMessage;
    rt::Weak<rt::Label> notEnough;
    rt::Weak<rt::Label> other;

    void ShowErrorMessage(int type) override;
    // The term key of an error index; none for an index outside the table.
    static std::optional<std::string_view> TermKey(int type);

    std::vector<NamedControl> Controls() const override;

private:
    void Hide();
};

} // namespace myrmica
