// Any bytes as the saved game's text, through the parser and the loader's checks alone: it
// must never crash, a refusal always says why, and a game with the world map refuses what is
// too short for its tiles and nothing else. (What it accepts is written, read again and put
// into running games in SaveApplyFuzz; that costs far more a run than the parsing.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/SaveInvariants.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace myrmica;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SaveValues values;
    std::string problem;
    if (!SaveLoad::ParseRecord(text, 0, values, problem)) {
        if (problem.empty()) std::abort();
        return 0;
    }
    SaveValues forMap;
    if (SaveLoad::ParseRecord(text, SaveInvariants::kMaxTiles, forMap, problem) != (values.tileList.size() == SaveInvariants::kMaxTiles))
        std::abort();
    return 0;
}
