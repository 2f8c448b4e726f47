#pragma once
#include "runtime/Component.h"

namespace myrmica {

// Closes the top panel of the panel stack when the button on its object is clicked, as long
// as this component is enabled. It sits directly under the panel it closes, whose name it logs.
class BackButton : public rt::Component {
public:
    void OnClick();

protected:
    void Awake() override;
};

} // namespace myrmica
