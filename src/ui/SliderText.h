#pragma once
#include <string>

#include "runtime/Component.h"

namespace myrmica {

// The number beside a slider: the label on its object shows the value rounded to a whole
// number, a half going to the even neighbour.
class SliderText : public rt::Component {
public:
    void SetSliderValue(float value);
    // The text shown for a value ("2" for 2.5, "4" for 3.5).
    static std::string Format(float value);
};

} // namespace myrmica
