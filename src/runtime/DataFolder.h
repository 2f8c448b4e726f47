#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/Environment.h"

namespace rt {

class Log;

// The folder for the saved game, the settings, the analytics log and other files that outlive
// a run. Chosen by, in order: an explicit path (the --data-dir option), MYRMICA_DATA_DIR,
// $XDG_DATA_HOME/myrmica (an absolute XDG_DATA_HOME only), ~/.local/share/myrmica. Opening it
// creates it when missing. A folder that cannot be named, created or written to is reported
// (usable() false, problem(), the log); the game then keeps everything in memory.
class DataFolder {
public:
    static constexpr char kEnvVariable[] = "MYRMICA_DATA_DIR";

    // The folder these rules name; empty when none can be named (no HOME either).
    static std::filesystem::path Locate(std::string_view explicitPath, const EnvLookup& env);
    static DataFolder Open(std::string_view explicitPath, const EnvLookup& env, Log* log = nullptr);

    const std::filesystem::path& path() const { return path_; }
    bool usable() const { return usable_; }
    const std::string& problem() const { return problem_; }
    // A file in the folder.
    std::filesystem::path File(std::string_view name) const { return path_ / name; }

    // Whoever writes, moves or removes a file of the folder says so here once it is done. A
    // host whose folder lives in memory (the browser's, copied to IndexedDB) listens and
    // copies it out; on a disk nobody listens.
    void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }
    void NoteChanged() const {
        if (changed_) changed_();
    }

private:
    std::function<void()> changed_;
    std::filesystem::path path_;
    bool usable_ = false;
    std::string problem_;
};

} // namespace rt
