// Any bytes as the remote settings document: reading must never crash, and what it accepts
// holds only the declared keys, each with its declared type.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "runtime/net/RemoteSettings.h"
#include "ui/RemoteConfigManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto keys = myrmica::RemoteConfigManager::Keys();
    std::string why;
    const auto values =
        rt::RemoteSettings::ParseDocument(std::string_view(reinterpret_cast<const char*>(data), size), keys, 16 * 1024, why);
    if (!values) {
        if (why.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    for (const auto& [name, value] : *values) {
        bool declared = false;
        for (const auto& key : keys)
            if (key.name == name) declared = std::holds_alternative<bool>(value) == (key.kind == rt::RemoteSettings::Kind::Bool);
        if (!declared) std::abort();
    }
    return 0;
}
