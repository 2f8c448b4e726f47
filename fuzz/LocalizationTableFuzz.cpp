// Any bytes as the text table: loading must never crash, and whatever loads must answer
// lookups in every language.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::Localization table;
    std::string problem;
    table.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), &problem);
    for (const char* language : {"en", "de", "es", "keys"}) {
        table.SetLanguage(language);
        for (const auto& key : table.Keys()) {
            (void)table.Get(key);
            (void)table.Get(key, -7);
            (void)table.Get(key, 1); // the singular row, where there is one
        }
    }
    return 0;
}
