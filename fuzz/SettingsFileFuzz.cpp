// Any bytes as the settings file: decoding must never crash, and what it keeps must encode
// and decode again to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/SettingsFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded = rt::SettingsFileFormat::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto again = rt::SettingsFileFormat::Decode(rt::SettingsFileFormat::Encode(decoded.entries));
    if (again.entries != decoded.entries || !again.problems.empty()) std::abort();
    return 0;
}
