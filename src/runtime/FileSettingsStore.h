#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

#include "runtime/MemorySettingsStore.h"

namespace rt {

class FileWriter;
class Log;

// The settings store kept in a file of the data folder (SettingsFileFormat). The file is read
// once, when the store is made; a missing file is a first start, a damaged one is kept aside
// (DamagedFile), reported to the log and gives an empty store (or the entries that could be
// read), and the next Save writes a good file. Save writes only when something changed, atomically (AtomicFile),
// through the file writer when there is one (the write then ends after Save returns); when
// that fails the old file stays, the failure is logged once until a save succeeds again, the
// values live on in memory and the next Save tries again.
class FileSettingsStore : public MemorySettingsStore {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // `written` is called after each write of the file. The `writer` outlives the store and
    // has delivered its results before the store goes.
    explicit FileSettingsStore(std::filesystem::path file, Log* log = nullptr, std::function<void()> written = {},
                               FileWriter* writer = nullptr);

    // False when the last write that has ended failed.
    bool Save() override;
    const std::filesystem::path& path() const { return path_; }

protected:
    void Changed() override { dirty_ = true; }

private:
    void Load();
    void KeepAside();
    void Written(const std::string& error);

    std::filesystem::path path_;
    Log* log_;
    std::function<void()> written_;
    FileWriter* writer_;
    bool dirty_ = false;
    bool failing_ = false;
};

} // namespace rt
