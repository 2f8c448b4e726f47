#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace myrmica::sim {

struct DriverOptions {
    std::optional<std::string> dataDir;        // --data-dir; else the usual data folder
    std::uint64_t seed = 1;                    // --seed: the game generator
    std::optional<std::string> language;       // --lang en|de|es|keys
    std::optional<std::string> logFile;        // --log: every debug log line as it happens
    std::optional<std::string> remoteSettings; // --remote-settings: the address of the document
    std::optional<std::string> script;         // a command file; standard input when absent
    bool help = false;
    bool version = false;

    // Reads the command line; a wrong option gives its message in `error`.
    static DriverOptions Parse(const std::vector<std::string>& args, std::string& error);
    // The options a script's first line gives when it runs the driver ("#!... myrmica-sim
    // --seed 5 --lang en", as a recorded game begins); none for any other line. They go before
    // the command line's, which win.
    static std::vector<std::string> ScriptOptions(const std::string& firstLine);
};

} // namespace myrmica::sim
