/*
 * Shows and hides an overlay by its object's active flag, and finds the topmost open panel.
 */
#include "ui/OverlayPanel.h"

#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "ui/UIManager.h"

namespace myrmica {

void OverlayPanel::Open() {
    // Last among its siblings, the panel is drawn over them.
    gameObject().SetAsLastSibling();
    gameObject().SetActive(true);
}

void OverlayPanel::Close() { gameObject().SetActive(false); }

bool OverlayPanel::IsOpen() const { return gameObject().activeInHierarchy(); }

rt::SceneObject* OverlayPanel::TopPanel(const rt::Scene& scene) {
    if (auto* manager = scene.Instance<UIManager>())
        if (rt::SceneObject* top = manager->Top()) return top;
    rt::SceneObject* top = nullptr;
    // No early exit: a later open panel replaces an earlier one.
    for (OverlayPanel* panel : scene.TrackedObjectsOfType<OverlayPanel>())
        if (panel->IsOpen()) top = &panel->gameObject();
    return top;
}

} // namespace myrmica
