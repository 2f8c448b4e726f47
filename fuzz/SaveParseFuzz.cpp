// Any bytes as the saved game's text: the parser must never crash, a refusal always says why,
// and whatever it accepts writes a text that it accepts again and writes to the same bytes. A
// game with the world map refuses what is too short for its tiles, and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "runtime/serial/RecordWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace myrmica;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SaveValues values;
    std::string problem;
    if (!SaveLoad::ParseRecord(text, 0, values, problem)) {
        if (problem.empty()) std::abort();
        return 0;
    }
    constexpr std::size_t kMapTiles = 31 * 17;
    SaveValues forMap;
    if (SaveLoad::ParseRecord(text, kMapTiles, forMap, problem) != (values.tileList.size() >= kMapTiles)) std::abort();

    const std::string written = rt::serial::ToJson(values);
    SaveValues again;
    if (!SaveLoad::ParseRecord(written, 0, again, problem) || rt::serial::ToJson(again) != written) std::abort();
    return 0;
}
