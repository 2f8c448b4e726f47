/*
 * Presses a named control after checks that run from absent to hidden, covered, not a button and
 * unusable, so the refusal names the first obstacle. Click comes last, and no frame is advanced
 * here.
 */
#include "sim/PlayerControls.h"

#include "runtime/ui/Button.h"
#include "ui/OverlayPanel.h"

namespace myrmica::sim {

// Climbs the parent links starting at the object itself; running past the root means false.
bool IsWithin(const rt::SceneObject& object, const rt::SceneObject& ancestor) {
    for (const rt::SceneObject* o = &object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

Outcome PressControl(rt::Scene& scene, std::string_view owner, std::string_view field) {
    const std::string name = std::string(owner) + "." + std::string(field);
    rt::SceneObject* object = FindControl(scene, owner, field);
    if (!object) return Outcome::Refused(name + " does not exist");
    if (!object->activeInHierarchy()) return Outcome::Refused(name + " is not shown");
    // Controls inside the top panel, such as its close button, stay pressable.
    if (const rt::SceneObject* top = OverlayPanel::TopPanel(scene); top && !IsWithin(*object, *top))
        return Outcome::Refused("the " + top->name() + " panel is open over " + name);
    auto* button = object->GetComponent<rt::Button>();
    if (!button) return Outcome::Refused(name + " is not a button");
    if (!button->Click()) return Outcome::Refused(name + " cannot be pressed now");
    return Outcome::Done();
}

} // namespace myrmica::sim
