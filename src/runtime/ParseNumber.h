#pragma once
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "runtime/FloatText.h"

namespace rt {

// A number written as the whole of `text` (no sign but '-', no spaces, nothing after it);
// none for empty or other text, or a value out of the type's range.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    if constexpr (std::is_floating_point_v<T>) {
        if (!TextToFloat(text, value)) return std::nullopt;
    } else {
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    }
    return value;
}

} // namespace rt
