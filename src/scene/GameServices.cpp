#include "scene/GameServices.h"

#include <system_error>

#include "runtime/FileSettingsStore.h"
#include "runtime/FileWriter.h"
#include "runtime/Localization.h"
#include "runtime/MemorySettingsStore.h"
#include "runtime/analytics/AnalyticsFanOut.h"
#include "runtime/analytics/FileAnalyticsSink.h"
#include "runtime/analytics/MemoryAnalyticsSink.h"
#include "runtime/net/RecordingUrlOpener.h"
#include "runtime/net/RemoteSettings.h"
#include "ui/RemoteConfigManager.h"

namespace myrmica {

namespace {

constexpr char kTableName[] = "localization.csv";

// The texts beside an installed binary (prefix/bin -> prefix/share/myrmica), else those of
// the source tree the binary was built from.
std::filesystem::path FindLocalizationTable() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto installed = exe.parent_path().parent_path() / "share" / "myrmica" / kTableName;
        if (std::filesystem::is_regular_file(installed, error)) return installed;
    }
    return std::filesystem::path(MYRMICA_SOURCE_DATA_DIR) / kTableName;
}

// The listener is in place before the first line is logged: the data folder's and the
// localization table's problems come while the services are being made.
std::shared_ptr<rt::Log> MakeLog(std::function<void(const rt::LogEntry&)> listener) {
    auto log = std::make_shared<rt::Log>();
    if (listener) log->SetListener(std::move(listener));
    return log;
}

std::string RemoteSettingsAddress(const GameServices::Options& options, const rt::SettingsStore& settings) {
    if (options.remoteSettings) return *options.remoteSettings;
    if (!options.remoteSettingsFromConfiguration) return {};
    if (const char* variable = rt::ProcessEnvironment()(GameServices::kRemoteSettingsVariable)) return variable;
    return settings.GetString(RemoteConfigManager::kAddressSetting, MYRMICA_DEFAULT_REMOTE_SETTINGS);
}

} // namespace

GameServices::GameServices(const Options& options)
    : log_(MakeLog(options.logListener)),
      dataFolder_(rt::DataFolder::Open(options.dataDir.value_or(""), rt::ProcessEnvironment(), log_.get())),
      writer_(std::make_unique<rt::FileWriter>()), localization_(std::make_unique<rt::Localization>()),
      recorded_(std::make_unique<rt::MemoryAnalyticsSink>()) {
    // A folder that cannot be written to still holds the player's settings: the tutorials seen
    // stay seen, and only the flushes fail (logged once).
    if (dataFolder_.readable())
        settings_ = std::make_unique<rt::FileSettingsStore>(
            dataFolder_.File(rt::FileSettingsStore::kFileName), log_.get(), [this] { dataFolder_.NoteChanged(); }, writer_.get());
    else settings_ = std::make_unique<rt::MemorySettingsStore>();

    auto fanOut = std::make_unique<rt::AnalyticsFanOut>();
    fanOut->Add(*recorded_);
    if (dataFolder_.usable()) {
        file_ = std::make_unique<rt::FileAnalyticsSink>(dataFolder_.File(rt::FileAnalyticsSink::kFileName), log_.get());
        fanOut->Add(*file_);
    }
    fanOut_ = std::move(fanOut);

    localizationFile_ = options.localizationFile.empty() ? FindLocalizationTable() : std::filesystem::path(options.localizationFile);
    localizationLoaded_ = localization_->LoadFile(localizationFile_, log_.get());
    // A language given for this run is not remembered; the player's own choices are.
    const std::string language = options.language.value_or(localization_->StartLanguage(settings_.get(), rt::ProcessEnvironment()));
    if (!localization_->SetLanguage(language)) log_->Warning("Unknown language " + language + ", showing English.");
    localization_->RememberIn(settings_.get());

    if (!options.urlOpener) recordingOpener_ = std::make_unique<rt::RecordingUrlOpener>();
    urlOpener_ = options.urlOpener ? options.urlOpener : recordingOpener_.get();
    rt::RemoteSettings::Config remote;
    if (options.fetcher) remote.address = RemoteSettingsAddress(options, *settings_);
    if (dataFolder_.usable()) remote.cacheFile = dataFolder_.File(rt::RemoteSettings::kCacheFileName);
    remote.keys = RemoteConfigManager::Keys();
    remote_ = std::make_unique<rt::RemoteSettings>(options.fetcher, std::move(remote), log_.get());
}

// What is still being written is written, and its failures are heard, before anything goes.
GameServices::~GameServices() { writer_->Finish(); }

void GameServices::Configure(rt::Scene& scene) {
    scene.UseLog(log_);
    scene.SetService<rt::DataFolder>(&dataFolder_);
    scene.SetService<rt::FileWriter>(writer_.get());
    scene.SetService<rt::SettingsStore>(settings_.get());
    scene.SetService<rt::Localization>(localization_.get());
    scene.SetService<rt::AnalyticsSink>(fanOut_.get());
    scene.SetService<rt::RemoteSettings>(remote_.get());
    scene.SetService<rt::UrlOpener>(urlOpener_);
}

std::vector<std::string> GameServices::TakeAnalyticsLines() { return recorded_->TakeSinceLastTake(); }

} // namespace myrmica
