#pragma once
#include "runtime/Component.h"

namespace myrmica {

// The ant sign over the nest's entrance: it turns about its own vertical axis (local y) for
// as long as the nest is loaded.
class RoatingAntSign : public rt::Component {
public:
    static constexpr float kDegreesPerSecond = 20.f;

protected:
    void Update() override;
};

} // namespace myrmica
