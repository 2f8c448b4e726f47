#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

#include "runtime/MemorySettingsStore.h"

namespace rt {

class Log;

// The settings store kept in a file of the data folder (SettingsFileFormat). The file is read
// once, when the store is made; a missing file is a first start, a damaged one is reported to
// the log and gives an empty store (or the entries that could be read), and the next Save
// writes a good file. Save writes only when something changed, atomically (AtomicFile); when
// that fails the old file stays, the failure is logged once until a save succeeds again, and
// the values live on in memory.
class FileSettingsStore : public MemorySettingsStore {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // `written` is called after each write of the file.
    explicit FileSettingsStore(std::filesystem::path file, Log* log = nullptr, std::function<void()> written = {});

    bool Save() override;
    const std::filesystem::path& path() const { return path_; }

protected:
    void Changed() override { dirty_ = true; }

private:
    void Load();

    std::filesystem::path path_;
    Log* log_;
    std::function<void()> written_;
    bool dirty_ = false;
    bool failing_ = false;
};

} // namespace rt
