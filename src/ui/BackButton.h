#pragma once
#include "runtime/Component.h"

namespace myrmica {

// Closes the top panel of the panel stack, as long as this component is enabled. It sits
// directly under the panel it closes, whose name it logs; the scene wires its button's click
// to OnClick.
class BackButton : public rt::Component {
public:
    void OnClick();
};

} // namespace myrmica
