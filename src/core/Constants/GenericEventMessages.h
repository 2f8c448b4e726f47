#pragma once
#include <string_view>

namespace myrmica::Constants {

// Names of the payload-free bus events.
struct GenericEventMessages {
    static constexpr std::string_view GE_NextTurn = "ge_nextturn";
    static constexpr std::string_view ResourceValuesChanged = "valuesChanged";
};

} // namespace myrmica::Constants
