#include "sim/Driver.h"

#include <istream>
#include <ostream>
#include <string>

#include "runtime/FileWriter.h"
#include "runtime/net/RemoteSettings.h"
#include "scene/Scenes.h"
#include "sim/BuiltinCommands.h"
#include "sim/CullCommands.h"
#include "sim/ExpectCommands.h"
#include "sim/FeedCommands.h"
#include "sim/GameCommands.h"
#include "sim/MapCommands.h"
#include "sim/NestCommands.h"
#include "sim/TutorialCommands.h"

namespace myrmica::sim {

namespace {
// The start-up scene waits a second; give it ample time before giving up on it.
constexpr int kStartupFrameLimit = 600;
} // namespace

Driver::Driver(const DriverOptions& options, std::ostream& out, std::ostream& err) : out_(out), err_(err) {
    GameServices::Options serviceOptions;
    serviceOptions.dataDir = options.dataDir;
    serviceOptions.language = options.language;
    // Replays stay the same: the driver asks for remote settings only when told where.
    if (options.remoteSettings && !options.remoteSettings->empty()) {
        fetcher_ = std::make_unique<net::CurlHttpFetcher>();
        serviceOptions.remoteSettings = options.remoteSettings;
        serviceOptions.fetcher = fetcher_.get();
    }
    if (options.logFile) {
        logFile_.open(*options.logFile, std::ios::out | std::ios::trunc);
        if (!logFile_) err_ << "cannot write the log file " << *options.logFile << '\n';
    }
    serviceOptions.logListener = [this](const rt::LogEntry& entry) {
        if (logFile_) logFile_ << rt::FormatLogLine(entry) << '\n' << std::flush;
    };
    services_ = std::make_unique<GameServices>(serviceOptions);
    // Whoever runs the driver learns at once that nothing will be kept.
    if (const rt::DataFolder& folder = services_->dataFolder(); !folder.usable()) err_ << "myrmica-sim: " << folder.problem() << '\n';
    const std::uint64_t seed = options.seed;
    scenes_.SetConfigure([this, seed](rt::Scene& scene) {
        services_->Configure(scene);
        scene.random().Seed(seed);
    });
    RegisterScenes(scenes_);
    AddBuiltinCommands(commands_);
    AddGameCommands(commands_);
    AddTutorialCommands(commands_);
    AddNestCommands(commands_);
    AddMapCommands(commands_);
    AddFeedCommands(commands_);
    AddCullCommands(commands_);
    AddExpectCommands(commands_);
    scenes_.LoadScene(kStartupScene);
    scenes_.ProcessPendingLoad();
    // The game shows what the service answered within its start-up second; the driver's
    // second passes in no time, so it waits for the answer to keep runs reproducible.
    services_->remoteSettings().WaitForFetch();
    for (int i = 0; i < kStartupFrameLimit && scenes_.CurrentIndex() != kGameScene; ++i) AdvanceFrames(1);
}

Driver::~Driver() {
    scenes_.Shutdown();
    services_->log().SetListener({});
}

void Driver::AdvanceFrames(int frames) {
    for (int i = 0; i < frames && !scenes_.QuitRequested(); ++i) {
        scene().Tick(kFrameTime);
        scenes_.ProcessPendingLoad();
    }
}

void Driver::Settle() {
    // A command ends with its writes: what a script sees next never depends on the writer's pace.
    services_->writer().Finish();
    scene().FlushDestroyed();
    if (scene().StartsMayBePending()) scene().RunPendingStarts();
    scenes_.ProcessPendingLoad();
}

void Driver::NoteOrder(const Command& command) {
    lastOrder_ = command.text.substr(0, command.text.find('#'));
    while (!lastOrder_.empty() && (lastOrder_.back() == ' ' || lastOrder_.back() == '\t' || lastOrder_.back() == '\r'))
        lastOrder_.pop_back();
    lastOrder_.erase(0, lastOrder_.find_first_not_of(" \t"));
    lastOrderLine_ = command.line;
    lastOrderLog_ = services_->log().Entries().size();
}

void Driver::Execute(const Command& command) {
    if (command.Empty()) return;
    current_ = &command;
    const std::string& verb = command.words[0];
    if (verb != "expect" && verb != "let" && verb != "dump") NoteOrder(command);
    Outcome outcome = scenes_.QuitRequested() ? Outcome::Refused("the game has quit") : commands_.Run(*this, command);
    if (!scenes_.QuitRequested()) Settle();
    if (outcome.kind == Outcome::Kind::Done) return;
    ++problems_;
    err_ << "line " << command.line << ": " << (outcome.kind == Outcome::Kind::Refused ? "refused: " : "malformed: ") << outcome.why
         << '\n';
}

int Driver::Run(std::istream& in) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) Execute(Command::Parse(line, ++number));
    return problems_ > 0 ? 2 : 0;
}

} // namespace myrmica::sim
