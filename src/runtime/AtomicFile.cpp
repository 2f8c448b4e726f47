#include "runtime/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace rt {

namespace {

// Temporary files are named "<file>.tmp.<pid>.XXXXXX": unique per process and per write, and
// the process id tells whether the writer is still alive.
std::string TemporaryPrefix(const std::filesystem::path& path) { return path.filename().string() + ".tmp."; }

std::string SystemError(int error) { return std::error_code(error, std::generic_category()).message(); }

AtomicFile::Result Failure(std::string what, int error) { return {false, std::move(what) + ": " + SystemError(error)}; }

bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// A folder that cannot be synced (some file systems do not support it) only weakens what
// survives a power cut; the new content is already in place, so this is not a failure.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

AtomicFile::Result AtomicFile::Write(const std::filesystem::path& path, std::string_view content) {
    if (path.filename().empty()) return {false, "no file name in \"" + path.string() + "\""};
    const std::filesystem::path folder = FolderOf(path);
    RemoveStaleTemporaries(path);

    std::string temporary = (folder / (TemporaryPrefix(path) + std::to_string(::getpid()) + ".XXXXXX")).string();
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return Failure("cannot create a temporary file in \"" + folder.string() + "\"", error);
    }
    temporary = name.data();

    // errno is taken before any text is built, since building it may allocate.
    const auto abandon = [&](int error, std::string what, bool closeFirst) {
        if (closeFirst) ::close(fd);
        ::unlink(temporary.c_str());
        return Failure(std::move(what), error);
    };
    if (!WriteAll(fd, content)) {
        const int error = errno;
        return abandon(error, "cannot write \"" + temporary + "\"", true);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        return abandon(error, "cannot flush \"" + temporary + "\" to the disk", true);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        return abandon(error, "cannot close \"" + temporary + "\"", false);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        return abandon(error, "cannot replace \"" + path.string() + "\"", false);
    }
    SyncFolder(folder);
    return {};
}

void AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::string prefix = TemporaryPrefix(path);
    std::error_code ec;
    std::filesystem::directory_iterator it(FolderOf(path), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const char* pidStart = name.data() + prefix.size();
        const char* nameEnd = name.data() + name.size();
        int pid = 0;
        const auto [pidEnd, parseError] = std::from_chars(pidStart, nameEnd, pid);
        if (parseError != std::errc() || pid <= 0 || pidEnd == nameEnd || *pidEnd != '.') continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue; // still running, or not ours to judge
        std::error_code ignored;
        std::filesystem::remove(it->path(), ignored);
    }
}

} // namespace rt
