#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/MemorySettingsStore.h"

namespace rt {

// The settings file: one compact JSON object with a group per value type, keys sorted,
//     {"float":{"volumeBg":0.5},"int":{"score0":300},"string":{"language":"German"}}
// so that an int 1 and a float 1.0 stay what they were.
class SettingsFileFormat {
public:
    struct Decoded {
        MemorySettingsStore::Entries entries;
        // Why the whole text was rejected (entries then empty), or why single entries were
        // dropped; empty for a clean file.
        std::vector<std::string> problems;
        bool rejected = false;
    };

    static std::string Encode(const MemorySettingsStore::Entries& entries);
    // Keeps every well-formed entry; anything else is dropped and named in `problems`.
    static Decoded Decode(std::string_view text);
};

} // namespace rt
