#pragma once
#include "core/ControlSource.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"

namespace myrmica {

class NestMaintenance;

// The maintenance panel's controls: the three order buttons (their labels are GUILink's
// NM_Repair, NM_Remove and NM_Expand; the hibernate button is GUILink's NM_HibernateButton),
// its gears and its close control. Listed under the panel's own name, NestMaintenance.
class MaintenancePanelView : public rt::Component, public ControlSource {
public:
    rt::Weak<NestMaintenance> panel;
    rt::Weak<rt::Button> repairButton;
    rt::Weak<rt::Button> removeButton;
    rt::Weak<rt::Button> expandButton;
    rt::Weak<rt::SceneObject> gears;
    rt::Weak<rt::Button> closeButton;

    void Refresh();

    std::vector<NamedControl> Controls() const override;
    std::string ControlOwner() const override { return "NestMaintenance"; }

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
};

} // namespace myrmica
