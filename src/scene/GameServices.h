#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/DataFolder.h"
#include "runtime/analytics/AnalyticsSink.h"
#include "runtime/Log.h"
#include "runtime/Scene.h"

namespace rt {
class SettingsStore;
class Localization;
class AnalyticsSink;
class MemoryAnalyticsSink;
class FileAnalyticsSink;
} // namespace rt

namespace myrmica {

// The outside services that outlive a scene — data folder, settings store, localization
// table, analytics sinks, the debug log — made once by the app or the driver and handed to
// every scene that gets loaded.
class GameServices {
public:
    struct Options {
        std::optional<std::string> dataDir;  // else the usual data folder
        std::optional<std::string> language; // en, de, es or keys; else the remembered one
        std::string localizationFile;        // empty: the installed or source data folder
    };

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
    rt::SettingsStore& settings() { return *settings_; }
    rt::Localization& localization() { return *localization_; }
    // Analytics events since the previous call, one JSON object each.
    std::vector<std::string> TakeAnalyticsLines();

private:
    std::shared_ptr<rt::Log> log_;
    rt::DataFolder dataFolder_;
    std::unique_ptr<rt::SettingsStore> settings_;
    std::unique_ptr<rt::Localization> localization_;
    std::unique_ptr<rt::MemoryAnalyticsSink> recorded_;
    std::unique_ptr<rt::FileAnalyticsSink> file_;
    std::unique_ptr<rt::AnalyticsSink> fanOut_;
};

} // namespace myrmica
