#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/DataFolder.h"
#include "runtime/Log.h"
#include "runtime/Scene.h"
#include "runtime/analytics/AnalyticsSink.h"

namespace rt {
class FileWriter;
class SettingsStore;
class Localization;
class AnalyticsSink;
class MemoryAnalyticsSink;
class FileAnalyticsSink;
class HttpFetcher;
class RemoteSettings;
class UrlOpener;
class RecordingUrlOpener;
} // namespace rt

namespace myrmica {

// The outside services that outlive a scene — data folder, file writer, settings store, localization
// table, analytics sinks, remote settings, the link opener, the debug log — made once by the
// app or the driver and handed to every scene that gets loaded.
class GameServices {
public:
    struct Options {
        std::optional<std::string> dataDir;                   // else the usual data folder
        std::optional<std::string> language;                  // en, de, es or keys; else the remembered one
        std::string localizationFile;                         // empty: the installed or source data folder
        std::function<void(const rt::LogEntry&)> logListener; // hears every log line from the start
        // The remote settings address given on the command line (empty: none). When absent it
        // comes from the configuration if `remoteSettingsFromConfiguration`: the environment
        // variable kRemoteSettingsVariable, else the stored setting, else the address the game
        // was built with; otherwise there are no remote settings.
        std::optional<std::string> remoteSettings;
        bool remoteSettingsFromConfiguration = false;
        rt::HttpFetcher* fetcher = nullptr; // the network; none: no remote settings
        rt::UrlOpener* urlOpener = nullptr; // the browser; none: links are only recorded
    };
    static constexpr char kRemoteSettingsVariable[] = "MYRMICA_REMOTE_SETTINGS";

    explicit GameServices(const Options& options);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Gives a new scene the shared log and every service.
    void Configure(rt::Scene& scene);

    rt::Log& log() { return *log_; }
    const rt::DataFolder& dataFolder() const { return dataFolder_; }
    // Called after the game wrote, moved or removed a file of the data folder.
    void SetDataChangeListener(std::function<void()> listener) { dataFolder_.SetChangeListener(std::move(listener)); }
    // Writes the save and the settings away from the game's thread.
    rt::FileWriter& writer() { return *writer_; }
    rt::SettingsStore& settings() { return *settings_; }
    rt::Localization& localization() { return *localization_; }
    // Whether the texts could be read, and from where they were read.
    bool localizationLoaded() const { return localizationLoaded_; }
    const std::filesystem::path& localizationFile() const { return localizationFile_; }
    rt::RemoteSettings& remoteSettings() { return *remote_; }
    // Analytics events since the previous call, one JSON object each.
    std::vector<std::string> TakeAnalyticsLines();

private:
    std::shared_ptr<rt::Log> log_;
    rt::DataFolder dataFolder_;
    std::unique_ptr<rt::FileWriter> writer_; // before the settings, whose writes it runs
    std::unique_ptr<rt::SettingsStore> settings_;
    std::unique_ptr<rt::Localization> localization_;
    std::filesystem::path localizationFile_;
    bool localizationLoaded_ = false;
    std::unique_ptr<rt::MemoryAnalyticsSink> recorded_;
    std::unique_ptr<rt::FileAnalyticsSink> file_;
    std::unique_ptr<rt::AnalyticsSink> fanOut_;
    std::unique_ptr<rt::RecordingUrlOpener> recordingOpener_;
    rt::UrlOpener* urlOpener_ = nullptr;
    std::unique_ptr<rt::RemoteSettings> remote_; // last, so gone first: a fetch under way stops before the rest goes
};

} // namespace myrmica
