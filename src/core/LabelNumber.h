#pragma once
#include <charconv>
#include <string>

namespace myrmica {

// The number a chooser's label shows (its leading digits; 0 when there are none). Minus
// buttons count down from what the label says, as the player sees it.
inline int LabelNumber(const std::string& label) {
    int value = 0;
    std::from_chars(label.data(), label.data() + label.size(), value);
    return value;
}

} // namespace myrmica
