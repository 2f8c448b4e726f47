#pragma once
#include <string>
#include <string_view>

namespace rt {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing
// beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The text with every ill-formed sequence replaced by U+FFFD; valid text comes back unchanged.
std::string RepairUtf8(std::string_view text);

} // namespace rt
