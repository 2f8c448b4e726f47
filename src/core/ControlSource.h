#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace rt {
class Scene;
}

namespace myrmica {

// A control or label of a screen, named by its field, for the driver's "dump ui" and "press".
struct NamedControl {
    std::string field;
    rt::Weak<rt::SceneObject> object;
};

// The object a control or label component sits on.
template <class T>
rt::Weak<rt::SceneObject> ObjectOf(const rt::Weak<T>& component) {
    T* c = component.get();
    return rt::Weak<rt::SceneObject>(c ? &c->gameObject() : nullptr);
}

// Implemented by components that own controls a player can see or press; the driver lists
// them as "Class.field".
class ControlSource {
public:
    virtual ~ControlSource() = default;
    virtual std::vector<NamedControl> Controls() const = 0;
    // The class the controls are listed under; empty for the component's own class. A view
    // that shows a game panel's fields lists them under the panel's name.
    virtual std::string ControlOwner() const { return {}; }
};

// The object of control "owner.field" (a ControlSource's class or ControlOwner, and the
// field), shown or not; nullptr when the scene has no such control.
rt::SceneObject* FindControl(const rt::Scene& scene, std::string_view owner, std::string_view field);

} // namespace myrmica
