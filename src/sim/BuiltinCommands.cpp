#include "sim/BuiltinCommands.h"

#include <cmath>
#include <ostream>

#include "persistence/SaveLoad.h"
#include "runtime/Log.h"
#include "sim/Driver.h"
#include "sim/UiDump.h"

namespace myrmica::sim {

namespace {

// Every frame runs the whole scene, about a millisecond in a debug build, so a day of frames
// would run for an hour and a half. The game's longest timed wait (the live fight) lasts
// seconds: two minutes is more than any script needs.
constexpr double kLongestWait = 120;

Outcome Wait(Driver& driver, const Args& args) {
    if (args.size() != 1) return Outcome::Malformed("wait takes the number of seconds");
    const auto seconds = ParseReal(args[0]);
    if (!seconds || !(*seconds >= 0 && *seconds <= kLongestWait))
        return Outcome::Malformed("wait takes a number of seconds from 0 to " + std::to_string(static_cast<int>(kLongestWait)));
    driver.AdvanceFrames(static_cast<int>(std::lround(*seconds / Driver::kFrameTime)));
    return Outcome::Done();
}

Outcome NoArgs(const Args& args, const char* name) {
    return args.empty() ? Outcome::Done() : Outcome::Malformed(std::string(name) + " takes no arguments");
}

Outcome DumpLog(Driver& driver, const Args& args) {
    if (auto bad = NoArgs(args, "dump log"); bad.kind != Outcome::Kind::Done) return bad;
    for (const auto& entry : driver.services().log().TakeSinceLastTake()) driver.out() << rt::FormatLogLine(entry) << '\n';
    return Outcome::Done();
}

Outcome DumpAnalytics(Driver& driver, const Args& args) {
    if (auto bad = NoArgs(args, "dump analytics"); bad.kind != Outcome::Kind::Done) return bad;
    for (const auto& line : driver.services().TakeAnalyticsLines()) driver.out() << line << '\n';
    return Outcome::Done();
}

Outcome DumpUiCommand(Driver& driver, const Args& args) {
    if (auto bad = NoArgs(args, "dump ui"); bad.kind != Outcome::Kind::Done) return bad;
    driver.out() << DumpUi(driver.scene()) << '\n';
    return Outcome::Done();
}

Outcome DumpSave(Driver& driver, const Args& args) {
    if (auto bad = NoArgs(args, "dump save"); bad.kind != Outcome::Kind::Done) return bad;
    driver.out() << SaveLoad::RecordJson(driver.scene()) << '\n';
    return Outcome::Done();
}

} // namespace

void AddBuiltinCommands(CommandRegistry& registry) {
    registry.Add("wait", "SECONDS", Wait);
    registry.Add("dump log", "", DumpLog);
    registry.Add("dump analytics", "", DumpAnalytics);
    registry.Add("dump ui", "", DumpUiCommand);
    registry.Add("dump save", "", DumpSave);
}

} // namespace myrmica::sim
