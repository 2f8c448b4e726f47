/*
 * Switches off the listed objects that are active on enable and remembers just those, so that
 * disabling does not show one that was already hidden.
 */
#include "ui/HidesWhileShown.h"

namespace myrmica {

void HidesWhileShown::OnEnable() {
    wereShown_.clear();
    for (const rt::Weak<rt::SceneObject>& control : hidden)
        if (rt::SceneObject* o = control.get(); o && o->activeSelf()) {
            wereShown_.emplace_back(o);
            o->SetActive(false);
        }
}

void HidesWhileShown::OnDisable() {
    for (const rt::Weak<rt::SceneObject>& control : wereShown_)
        if (rt::SceneObject* o = control.get()) o->SetActive(true);
    wereShown_.clear();
}

} // namespace myrmica
