#include "runtime/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace rt {

namespace {

TextFile::Result Failed(const std::filesystem::path& path, std::string why) {
    return {TextFile::Status::Failed, {}, "cannot read \"" + path.string() + "\": " + why};
}

std::string SystemError(int error) { return std::error_code(error, std::generic_category()).message(); }

} // namespace

TextFile::Result TextFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) return {Status::Missing, {}, {}};
        return Failed(path, SystemError(error));
    }
    Result result;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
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
