/*
 * Moves a file aside within its own folder under a time-stamped name that is still free.
 */
#include "runtime/DamagedFile.h"

#include <ctime>
#include <system_error>

namespace rt {

namespace {

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return std::string(text, length);
}

} // namespace

DamagedFile::Result DamagedFile::KeepAside(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    const std::string base = path.filename().string() + std::string(kMark) + UtcStamp();
    fs::path aside = path.parent_path() / base;
    std::error_code ec;
    // A rename would replace a file already there, so a second one kept in the same second gets
    // "-1". symlink_status also sees a link whose target is gone.
    for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = path.parent_path() / (base + "-" + std::to_string(n));
    fs::rename(path, aside, ec);
    if (ec) return {false, {}, ec.message()};
    return {true, aside, {}};
}

} // namespace rt
