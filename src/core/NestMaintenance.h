#pragma once
#include "runtime/Component.h"

namespace myrmica {

// The maintenance panel. Each time it is shown it brings the order labels and the hibernate
// button (usable only in winter and without a drone swarm) up to date, and shows its gears
// while a working order is on. Its buttons call GameLogic::NestMaintenance(0..3).
class NestMaintenance : public rt::Component {
public:
    void SetNMText();

    // The panel's own turning gears (shown and animated together).
    bool gears = false;

protected:
    void OnEnable() override { SetNMText(); }
};

} // namespace myrmica
