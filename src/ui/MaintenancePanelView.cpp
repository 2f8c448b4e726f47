/*
 * Copies the maintenance panel's `gears` flag onto the gears picture and lists the controls by
 * name.
 */
#include "ui/MaintenancePanelView.h"

#include "core/NestMaintenance.h"
#include "runtime/SceneObject.h"

namespace myrmica {

void MaintenancePanelView::Refresh() {
    const NestMaintenance* p = panel.get();
    rt::SceneObject* picture = gears.get();
    // SetActive is called only on a change, and a missing panel or picture leaves everything as it
    // is.
    if (p && picture && picture->activeSelf() != p->gears) picture->SetActive(p->gears);
}

std::vector<NamedControl> MaintenancePanelView::Controls() const {
    return {
        {"repairButton", ObjectOf(repairButton)}, {"removeButton", ObjectOf(removeButton)},
        {"expandButton", ObjectOf(expandButton)}, {"gears", gears},
        {"closeButton", ObjectOf(closeButton)},
    };
}

} // namespace myrmica
