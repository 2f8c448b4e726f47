#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "sim/Command.h"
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

// A driver played line by line on a fresh device whose tutorials have all been seen, for tests
// that look into the scene between commands.
struct Session {
    explicit Session(std::uint64_t seed = 1, std::optional<std::string> language = std::nullopt)
        : driver(Options(seed, std::move(language)), out, err) {}
    void Run(const std::string& line) { driver.Execute(myrmica::sim::Command::Parse(line, 1)); }

    TempFolder dir;
    std::ostringstream out, err;
    myrmica::sim::Driver driver;

private:
    // Called while the driver is made, after the folder.
    myrmica::sim::DriverOptions Options(std::uint64_t seed, std::optional<std::string> language) {
        SeenAllTutorials(dir);
        myrmica::sim::DriverOptions o;
        o.dataDir = dir.path().string();
        o.seed = seed;
        o.language = std::move(language);
        return o;
    }
};

} // namespace testsupport
