#pragma once
#include <string_view>

namespace myrmica::Constants {

// Names of the payload-free bus events.
struct GenericEventMessages {
    static constexpr std::string_view GE_NextTurn = "ge_nextturn";
    static constexpr std::string_view ResourceValuesChanged = "valuesChanged";
    // The player chose another language: texts put together in code are put together again.
    static constexpr std::string_view LanguageChanged = "languageChanged";
};

} // namespace myrmica::Constants
