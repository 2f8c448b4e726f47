#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "sim/Driver.h"
#include "support/TempFolder.h"

namespace testsupport {

// What a driver script printed and how it ended.
struct Played {
    int status;
    std::string out;
    std::string err;
};

// A device on which every tutorial screen has been seen already, so that none covers the
// controls a script presses.
inline void SeenAllTutorials(const TempFolder& dir) {
    dir.Write("settings.json", R"({"int":{"build":0,"dead":0,"drones":0,"eggs":0,"empty":0,"enemy":0,"food":0,)"
                               R"("harvest":0,"health":0,"overflow":0,"saving":0,"scout":0,"start":0,"winternew":0}})");
}

// Runs a whole script through the driver, as `myrmica-sim --data-dir DIR --seed N` would.
inline Played Play(const std::string& script, const std::filesystem::path& dataDir, std::uint64_t seed = 1,
                   std::optional<std::string> language = std::nullopt) {
    myrmica::sim::DriverOptions options;
    options.dataDir = dataDir.string();
    options.seed = seed;
    options.language = std::move(language);
    std::ostringstream out, err;
    myrmica::sim::Driver driver(options, out, err);
    std::istringstream in(script);
    const int status = driver.Run(in);
    return {status, out.str(), err.str()};
}

} // namespace testsupport
