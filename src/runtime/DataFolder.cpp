/*
 * Names the data folder, creates it and proves by a trial file that it takes writes. Open asks
 * Locate for the path, then lets a check that fails leave its reason in problem_, which alone
 * decides usable_.
 */
#include "runtime/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/Log.h"

namespace rt {

namespace {

// An unset variable, an empty one and an empty `env` all read as empty text, so callers test for
// one case only.
std::string_view Variable(const EnvLookup& env, const char* name) {
    const char* value = env ? env(name) : nullptr;
    return value ? std::string_view(value) : std::string_view();
}

// Whether a file can be made in the folder: the only honest test, since permission bits say
// nothing for the superuser and nothing about read-only mounts.
std::string WriteProblem(const std::filesystem::path& folder) {
    // mkostemp replaces the six X in place, so it needs a writable copy that ends in a zero.
    std::string name = (folder / ".write-test.XXXXXX").string();
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0) return std::error_code(errno, std::generic_category()).message();
    ::close(fd);
    ::unlink(buffer.data());
    return {};
}

} // namespace

// The first rule that names a path wins, even if that folder later proves unusable; there is no
// second try with the next.
std::filesystem::path DataFolder::Locate(std::string_view explicitPath, const EnvLookup& env) {
    if (!explicitPath.empty()) return std::filesystem::path(explicitPath);
    if (const std::string_view own = Variable(env, kEnvVariable); !own.empty()) return std::filesystem::path(own);
    // An empty or relative value is not absolute and falls through to HOME.
    if (const std::filesystem::path xdg(Variable(env, "XDG_DATA_HOME")); xdg.is_absolute()) return xdg / "myrmica";
    if (const std::string_view home = Variable(env, "HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "myrmica";
    return {};
}

DataFolder DataFolder::Open(std::string_view explicitPath, const EnvLookup& env, Log* log) {
    DataFolder folder;
    folder.path_ = Locate(explicitPath, env);
    if (folder.path_.empty()) {
        folder.problem_ = "no data folder: neither MYRMICA_DATA_DIR, XDG_DATA_HOME nor HOME is set";
    } else {
        // Two codes, since is_directory would otherwise overwrite why the creation failed.
        std::error_code made, ec;
        std::filesystem::create_directories(folder.path_, made);
        folder.readable_ = std::filesystem::is_directory(folder.path_, ec);
        if (!folder.readable_ && made)
            folder.problem_ = "cannot create the data folder \"" + folder.path_.string() + "\": " + made.message();
        else if (!folder.readable_) folder.problem_ = "the data folder \"" + folder.path_.string() + "\" is not a folder";
        else if (std::string why = WriteProblem(folder.path_); !why.empty())
            folder.problem_ = "cannot write into the data folder \"" + folder.path_.string() + "\": " + why;
    }
    folder.usable_ = folder.problem_.empty();
    if (!folder.usable_ && log) log->Error(folder.problem_ + "; nothing will be kept after this run.");
    return folder;
}

} // namespace rt
