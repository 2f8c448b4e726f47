/*
 * Asks the UIManager to close, so the stack decides which panel goes; the parent is looked up only
 * for the log and may be absent.
 */
#include "ui/BackButton.h"

#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "ui/UIManager.h"

namespace myrmica {

void BackButton::OnClick() {
    if (!IsActiveAndEnabled()) return;
    const rt::SceneObject* parent = gameObject().parent();
    scene().log().Message("Trying to close from " + (parent ? parent->name() : std::string()));
    if (auto* manager = UIManager::Instance(scene())) manager->Close();
}

} // namespace myrmica
