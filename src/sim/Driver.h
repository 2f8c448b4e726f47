#pragma once
#include <cstddef>
#include <fstream>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "net/CurlHttpFetcher.h"
#include "runtime/SceneManager.h"
#include "scene/GameServices.h"
#include "sim/CommandRegistry.h"
#include "sim/DriverOptions.h"

namespace myrmica::sim {

// The game without a window: the same scenes, driven by commands that act only the way a
// player can. Refused or malformed lines are reported on the error stream as "line N: ...";
// the exit status is 2 if any line was, 0 otherwise.
class Driver {
public:
    static constexpr float kFrameTime = 1.f / 60.f;

    Driver(const DriverOptions& options, std::ostream& out, std::ostream& err);
    ~Driver();

    // Reads and runs every line; returns the exit status.
    int Run(std::istream& in);
    // Runs one command; refusals and errors are reported and counted.
    void Execute(const Command& command);

    rt::SceneManager& scenes() { return scenes_; }
    rt::Scene& scene() { return *scenes_.Current(); }
    GameServices& services() { return *services_; }
    std::ostream& out() { return out_; }
    CommandRegistry& commands() { return commands_; }
    // Lets game time pass frame by frame, loading scenes as they are asked for.
    void AdvanceFrames(int frames);
    bool HadProblems() const { return problems_ > 0; }

    // The command being run.
    const Command& current() const { return *current_; }
    // The last order a player gave (any command but an expectation or a dump), its line, and
    // how long the log was before it: what "expect log" looks through.
    void NoteOrder(const Command& command);
    const std::string& lastOrder() const { return lastOrder_; }
    int lastOrderLine() const { return lastOrderLine_; }
    std::size_t lastOrderLog() const { return lastOrderLog_; }
    // Numbers the script remembered with "let".
    std::map<std::string, double>& variables() { return variables_; }
    const std::map<std::string, double>& variables() const { return variables_; }

private:
    void Settle();

    std::ostream& out_;
    std::ostream& err_;
    std::ofstream logFile_;
    std::unique_ptr<net::CurlHttpFetcher> fetcher_; // only with --remote-settings
    std::unique_ptr<GameServices> services_;
    rt::SceneManager scenes_;
    CommandRegistry commands_;
    int problems_ = 0;
    const Command* current_ = nullptr;
    std::string lastOrder_;
    int lastOrderLine_ = 0;
    std::size_t lastOrderLog_ = 0;
    std::map<std::string, double> variables_;
};

} // namespace myrmica::sim
