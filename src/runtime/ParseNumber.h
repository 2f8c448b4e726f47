#pragma once
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace rt {

// A number written as the whole of `text` (no sign but '-', no spaces, nothing after it);
// none for empty or other text, or a value out of the type's range.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

} // namespace rt
