/*
 * Switches a component on and off and pairs its OnEnable and OnDisable calls.
 */
#include "runtime/Component.h"

#include "runtime/Scene.h"
#include "runtime/SceneObject.h"

namespace rt {

Scene& Component::scene() const { return owner_->scene(); }

bool Component::IsActiveAndEnabled() const { return !destroyed_ && enabled_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value || destroyed_) return;
    enabled_ = value;
    if (!owner_->activeInHierarchy()) return;
    if (value) owner_->scene().NoteStartable(*this);
    // The flag changes before the callback runs, so a SetEnabled nested in OnEnable or OnDisable
    // finds it up to date.
    if (value && !callbacksEnabled_) {
        callbacksEnabled_ = true;
        OnEnable();
    } else if (!value && callbacksEnabled_) {
        callbacksEnabled_ = false;
        OnDisable();
    }
}

} // namespace rt
