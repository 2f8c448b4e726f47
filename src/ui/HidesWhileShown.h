#pragma once
#include <vector>

#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

// Hides other controls while its object is shown and gives them back as they were when it is
// hidden again: a screen that takes over the map leaves none of the map's corner controls,
// banner or feed over its own view.
class HidesWhileShown : public rt::Component {
public:
    std::vector<rt::Weak<rt::SceneObject>> hidden;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<rt::Weak<rt::SceneObject>> wereShown_;
};

} // namespace myrmica
