#pragma once
#include <string>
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

} // namespace myrmica
