// Any bytes as the older release's binary save: the reader must never crash or hang, a refusal
// always says why, and what it accepts migrates into a colony with a fresh health factor and
// calendar and a nest whose records all have names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/legacy/LegacySaveValues.h"
#include "runtime/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace myrmica;
    rt::Log log;
    LegacySaveValues legacy;
    std::string problem;
    if (!LegacySaveValues::Read(std::string_view(reinterpret_cast<const char*>(data), size), &log, legacy, problem)) {
        if (problem.empty()) std::abort();
        return 0;
    }
    const SaveValues migrated = legacy.Migrated();
    if (migrated.playerColony.nestHealthFactor != 1.0 || migrated.playerColony.seasons != PlayerColony::DefaultCalendar()) std::abort();
    for (const BuildCell& cell : migrated.MBs)
        if (cell.name.empty()) std::abort();
    for (const BuildCell& cell : migrated.roomsWithCounter)
        if (cell.turnsUntilFinished >= 1 && cell.name.empty()) std::abort();
    return 0;
}
