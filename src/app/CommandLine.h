#pragma once
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace myrmica::app {

// Reads the command line of the game.
class CommandLine {
public:
    enum class Action { Run, Help, Version, Invalid };
    struct Result {
        Action action = Action::Run;
        AppOptions options;
        std::string error; // for Invalid
    };

    static Result Parse(const std::vector<std::string>& args);
    static std::string Usage();
    // Exit status for a command line that could not be read.
    static constexpr int kUsageError = 2;
};

} // namespace myrmica::app
