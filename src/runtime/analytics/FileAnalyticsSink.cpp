#include "runtime/analytics/FileAnalyticsSink.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "runtime/Log.h"

namespace rt {

void FileAnalyticsSink::Send(const AnalyticsEvent& event) {
    const std::string line = event.ToJson() + '\n';
    std::FILE* file = std::fopen(path_.c_str(), "ab");
    bool ok = file != nullptr;
    if (file) {
        ok = std::fwrite(line.data(), 1, line.size(), file) == line.size();
        ok = std::fclose(file) == 0 && ok;
    }
    if (ok) {
        reported_ = false;
    } else if (!reported_ && log_) {
        reported_ = true;
        log_->Warning("Analytics log " + path_.string() + " could not be written: " + std::strerror(errno));
    }
}

} // namespace rt
