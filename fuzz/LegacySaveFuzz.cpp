// Any bytes as the older release's binary save: the reader must never crash, a refusal always
// says why, and what it accepts migrates into a record that writes and reads back as today's
// save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/SaveLoad.h"
#include "persistence/legacy/LegacySaveValues.h"
#include "runtime/Log.h"
#include "runtime/serial/RecordWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace myrmica;
    rt::Log log;
    LegacySaveValues legacy;
    std::string problem;
    if (!LegacySaveValues::Read(std::string_view(reinterpret_cast<const char*>(data), size), &log, legacy, problem)) {
        if (problem.empty()) std::abort();
        return 0;
    }
    const std::string written = rt::serial::ToJson(legacy.Migrated());
    SaveValues again;
    if (!SaveLoad::ParseRecord(written, 0, again, problem) || rt::serial::ToJson(again) != written) std::abort();
    return 0;
}
