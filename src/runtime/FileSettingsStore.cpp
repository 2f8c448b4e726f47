/*
 * Ties the entries in memory to one file: the constructor loads them, and Save encodes and writes
 * them. Two flags steer this: dirty_ marks values still to be written, failing_ keeps the outcome
 * of the last write that ended, and Written takes in each result.
 */
#include "runtime/FileSettingsStore.h"

#include "runtime/AtomicFile.h"
#include "runtime/DamagedFile.h"
#include "runtime/FileWriter.h"
#include "runtime/Log.h"
#include "runtime/SettingsFileFormat.h"
#include "runtime/TextFile.h"

namespace rt {

namespace {

// A badly damaged file could name thousands of bad entries; a few are enough to see what
// happened.
constexpr std::size_t kProblemsLogged = 5;

} // namespace

FileSettingsStore::FileSettingsStore(std::filesystem::path file, Log* log, std::function<void()> written, FileWriter* writer)
    : path_(std::move(file)), log_(log), written_(std::move(written)), writer_(writer) {
    Load();
}

void FileSettingsStore::Load() {
    const std::string where = "Settings file \"" + path_.string() + "\"";
    const TextFile::Result file = TextFile::Read(path_);
    // Leaves dirty_ false, so a first start writes no file until something changes.
    if (file.status == TextFile::Status::Missing) return;
    if (file.status == TextFile::Status::Failed) {
        KeepAside();
        if (log_) log_->Error(where + " cannot be read (" + file.error + "); starting with empty settings.");
        return;
    }
    SettingsFileFormat::Decoded decoded = SettingsFileFormat::Decode(file.text);
    ReplaceEntries(std::move(decoded.entries));
    if (decoded.problems.empty()) return;
    KeepAside();
    if (!log_) return;
    if (decoded.rejected) {
        log_->Error(where + " is damaged (" + decoded.problems.front() + "); starting with empty settings.");
        return;
    }
    for (std::size_t i = 0; i < decoded.problems.size() && i < kProblemsLogged; ++i)
        log_->Warning(where + ": dropped a damaged entry (" + decoded.problems[i] + ").");
    // Seven problems give five warnings and then one for the 2 left.
    if (decoded.problems.size() > kProblemsLogged)
        log_->Warning(where + ": dropped " + std::to_string(decoded.problems.size() - kProblemsLogged) + " more damaged entries.");
}

// The damaged file goes aside before the next flush writes a good one over it: what could not
// be read may still be recovered by hand.
void FileSettingsStore::KeepAside() {
    // Set even if the move fails, so the next Save writes a file though no value changed.
    dirty_ = true;
    const DamagedFile::Result kept = DamagedFile::KeepAside(path_);
    if (kept.ok && written_) written_(); // the folder changed
    if (!log_) return;
    if (kept.ok) log_->Warning("The damaged settings file is kept as \"" + kept.aside.filename().string() + "\".");
    else log_->Warning("The damaged settings file cannot be kept aside (" + kept.error + ").");
}

bool FileSettingsStore::Save() {
    if (!dirty_) return !failing_;
    // Cleared before the write, not after it: a change made while the writer is at work sets it
    // again and is not lost.
    dirty_ = false;
    // The text is encoded here, so the job holds its own copy and does not read entries that may
    // change meanwhile.
    FileWriter::Run(
        writer_, path_, [path = path_, text = SettingsFileFormat::Encode(entries())] { return AtomicFile::Write(path, text); },
        [this](const AtomicFile::Result& written) { Written(written.ok ? std::string() : written.error); });
    return !failing_;
}

void FileSettingsStore::Written(const std::string& error) {
    if (!error.empty()) {
        if (!failing_ && log_) log_->Error("Settings could not be saved (" + error + "); they are kept in memory.");
        failing_ = true;
        // Without this no retry would happen until a value changes.
        dirty_ = true;
        return;
    }
    failing_ = false;
    if (written_) written_();
}

} // namespace rt
