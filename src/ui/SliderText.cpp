#include "ui/SliderText.h"

#include <cmath>

#include <fmt/format.h>

#include "runtime/Mathf.h"
#include "runtime/SceneObject.h"
#include "runtime/ui/Label.h"

namespace myrmica {

std::string SliderText::Format(float value) {
    double rounded = rt::RoundHalfEven(value);
    // -0.4 rounds to a negative zero, which would show as "-0".
    if (rounded == 0.0) rounded = 0.0;
    return fmt::format("{:.0f}", rounded);
}

void SliderText::SetSliderValue(float value) {
    if (auto* label = gameObject().GetComponent<rt::Label>()) label->text = Format(value);
}

} // namespace myrmica
