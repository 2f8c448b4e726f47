#pragma once
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <version>

#include <fmt/format.h>

namespace rt {

// Floating-point numbers as the shortest text that reads back to the same value, and back.
// std::to_chars / std::from_chars where the standard library has them for floating point;
// where it does not (the WebAssembly build's library), the portable pair below: fmt's
// shortest form, which is the same text except that it never chooses an exponent to save a
// character (0.0001, not 1e-04), and strtod, held to from_chars' rules (no leading space or
// '+', no hexadecimal, nothing out of range).

// Writes into `out` (64 characters are always enough); the length written.
template <class F>
std::size_t PortableFloatToText(F value, char* out, std::size_t size) {
    static_assert(std::is_floating_point_v<F>);
    return fmt::format_to_n(out, size, "{}", value).size;
}

// False unless all of `text` is one number in range.
template <class F>
bool PortableTextToFloat(std::string_view text, F& out) {
    static_assert(std::is_floating_point_v<F>);
    if (text.empty() || text.front() == '+' || text.find_first_of(" \t\n\v\f\rxX") != std::string_view::npos) return false;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const F value = std::is_same_v<F, float> ? std::strtof(copy.c_str(), &end) : static_cast<F>(std::strtod(copy.c_str(), &end));
    // strtod says ERANGE for a tiny (subnormal) value too, which from_chars takes.
    const bool outOfRange =
        errno == ERANGE && (value == F{0} || value == std::numeric_limits<F>::infinity() || value == -std::numeric_limits<F>::infinity());
    if (outOfRange || end != copy.c_str() + copy.size()) return false;
    out = value;
    return true;
}

template <class F>
std::size_t FloatToText(F value, char* out, std::size_t size) {
#if defined(__cpp_lib_to_chars)
    return static_cast<std::size_t>(std::to_chars(out, out + size, value).ptr - out);
#else
    return PortableFloatToText(value, out, size);
#endif
}

template <class F>
bool TextToFloat(std::string_view text, F& out) {
#if defined(__cpp_lib_to_chars)
    F value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
#else
    return PortableTextToFloat(text, out);
#endif
}

} // namespace rt
