#include "runtime/analytics/FileAnalyticsSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/Log.h"

namespace rt {

namespace {

// Appends to a regular file only: a named pipe without a reader would block the open for ever
// (O_NONBLOCK makes it fail instead), a device is no log. Returns 0 or the error number.
int AppendLine(const std::filesystem::path& path, const std::string& line) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) return errno;
    struct stat info {};
    int error = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
    for (std::size_t done = 0; error == 0 && done < line.size();) {
        const ssize_t written = ::write(fd, line.data() + done, line.size() - done);
        if (written < 0 && errno != EINTR) error = errno;
        else if (written > 0) done += static_cast<std::size_t>(written);
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

} // namespace

void FileAnalyticsSink::Send(const AnalyticsEvent& event) {
    const int error = AppendLine(path_, event.ToJson() + '\n');
    if (error == 0) {
        reported_ = false;
    } else if (!reported_ && log_) {
        reported_ = true;
        log_->Warning("Analytics log " + path_.string() + " could not be written: " + std::strerror(error));
    }
}

} // namespace rt
