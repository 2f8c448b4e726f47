#include "runtime/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace rt {

namespace {

std::string SystemError(int error) { return std::error_code(error, std::generic_category()).message(); }

TextFile::Result Failed(const std::filesystem::path& path, std::string why, TextFile::Status status = TextFile::Status::Failed) {
    return {status, {}, "cannot read \"" + path.string() + "\": " + why};
}

} // namespace

TextFile::Result TextFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer, for ever if none comes; a
    // device may block too. Nothing but a regular file is read, and a regular file does not
    // care for the flag.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        return Failed(path, SystemError(error), error == ENOENT ? Status::Missing : Status::Failed);
    }
    Result result;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Failed(path, "not a regular file");
    }
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return Failed(path, SystemError(error));
        }
        if (got == 0) break;
        if (result.text.size() + static_cast<std::size_t>(got) > maxBytes) {
            ::close(fd);
            return Failed(path, "larger than " + std::to_string(maxBytes) + " bytes");
        }
        result.text.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return result;
}

} // namespace rt
