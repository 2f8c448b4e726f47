#pragma once
#include "core/ControlSource.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

namespace myrmica {

class NestDronePanel;

// Shows the drones' odds panel (NestDronePanel) on its labels and release control, listed
// under the panel's own name. The release control also stays unusable while a swarm is out:
// releasing twice would only repeat the first release.
class DronePanelView : public rt::Component, public ControlSource {
public:
    rt::Weak<NestDronePanel> panel;
    rt::Weak<rt::Label> outcome_Stage1;
    rt::Weak<rt::Label> outcome_Stage2;
    rt::Weak<rt::Label> outcome_Stage3;
    rt::Weak<rt::Label> outcome_Stage4;
    rt::Weak<rt::Button> releaseDronesButton;
    rt::Weak<rt::Button> closeButton;

    void Refresh();

    std::vector<NamedControl> Controls() const override;
    std::string ControlOwner() const override { return "NestDronePanel"; }

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
};

} // namespace myrmica
