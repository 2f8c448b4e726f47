#include "runtime/FileSettingsStore.h"

#include "runtime/AtomicFile.h"
#include "runtime/Log.h"
#include "runtime/SettingsFileFormat.h"
#include "runtime/TextFile.h"

namespace rt {

namespace {

// A badly damaged file could name thousands of bad entries; a few are enough to see what
// happened.
constexpr std::size_t kProblemsLogged = 5;

} // namespace

FileSettingsStore::FileSettingsStore(std::filesystem::path file, Log* log, std::function<void()> written)
    : path_(std::move(file)), log_(log), written_(std::move(written)) {
    Load();
}

void FileSettingsStore::Load() {
    const std::string where = "Settings file \"" + path_.string() + "\"";
    const TextFile::Result file = TextFile::Read(path_);
    if (file.status == TextFile::Status::Missing) return;
    if (file.status == TextFile::Status::Failed) {
        if (log_) log_->Error(where + " cannot be read (" + file.error + "); starting with empty settings.");
        dirty_ = true;
        return;
    }
    SettingsFileFormat::Decoded decoded = SettingsFileFormat::Decode(file.text);
    ReplaceEntries(std::move(decoded.entries));
    if (decoded.problems.empty()) return;
    dirty_ = true;
    if (!log_) return;
    if (decoded.rejected) {
        log_->Error(where + " is damaged (" + decoded.problems.front() + "); starting with empty settings.");
        return;
    }
    for (std::size_t i = 0; i < decoded.problems.size() && i < kProblemsLogged; ++i)
        log_->Warning(where + ": dropped a damaged entry (" + decoded.problems[i] + ").");
    if (decoded.problems.size() > kProblemsLogged)
        log_->Warning(where + ": dropped " + std::to_string(decoded.problems.size() - kProblemsLogged) + " more damaged entries.");
}

bool FileSettingsStore::Save() {
    if (!dirty_) return true;
    const AtomicFile::Result written = AtomicFile::Write(path_, SettingsFileFormat::Encode(entries()));
    if (!written) {
        if (!failing_ && log_) log_->Error("Settings could not be saved (" + written.error + "); they are kept in memory.");
        failing_ = true;
        return false;
    }
    failing_ = false;
    dirty_ = false;
    if (written_) written_();
    return true;
}

} // namespace rt
