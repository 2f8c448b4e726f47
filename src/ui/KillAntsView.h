#pragma once
#include <array>

#include "core/ControlSource.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

namespace myrmica {

class KillAnts;

// Shows the cull panel (KillAnts) on its five kill controls, with how many of each kind the
// colony has beside them; listed under the panel's own name.
class KillAntsView : public rt::Component, public ControlSource {
public:
    static constexpr std::size_t kKinds = 5;

    rt::Weak<KillAnts> panel;
    // In the order of KillAnts::Kind.
    std::array<rt::Weak<rt::Button>, kKinds> buttons;
    // The counts of workers, soldiers, drones and larvae (the queen has none).
    std::array<rt::Weak<rt::Label>, kKinds - 1> counts;
    rt::Weak<rt::Button> closeButton;

    void Refresh() const;

    std::vector<NamedControl> Controls() const override;
    std::string ControlOwner() const override { return "KillAnts"; }

    // The field names of the kill controls and of the count labels, by kind.
    static constexpr std::array<const char*, kKinds> kButtonFields{"killWorker", "killSoldier", "killDrone", "killLarva", "killQueen"};
    static constexpr std::array<const char*, kKinds - 1> kCountFields{"workerCount", "soldierCount", "droneCount", "larvaCount"};

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
};

} // namespace myrmica
