#pragma once
#include <string>
#include <utility>
#include <vector>

#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

// A control or label of a screen, named by its field, for the driver's "dump ui" and "press".
struct NamedControl {
    std::string field;
    rt::Weak<rt::SceneObject> object;
};

// Implemented by components that own controls a player can see or press; the driver lists
// them as "Class.field".
class ControlSource {
public:
    virtual ~ControlSource() = default;
    virtual std::vector<NamedControl> Controls() const = 0;
};

// A control named by its field, from the label, button or image component the field holds.
template <class C>
NamedControl ControlOf(std::string field, const rt::Weak<C>& component) {
    return {std::move(field), rt::Weak<rt::SceneObject>(component ? &component->gameObject() : nullptr)};
}

} // namespace myrmica
