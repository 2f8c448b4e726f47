#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// A file that could not be read is kept for a bug report under a name no reader looks at,
// "<name>.damaged-<UTC time>" (with "-1", "-2", ... when that is taken), before anything
// replaces it.
class DamagedFile {
public:
    static constexpr std::string_view kMark = ".damaged-";

    struct Result {
        bool ok = true;
        std::filesystem::path aside; // where the file is now
        std::string error;           // why it could not be moved
    };
    static Result KeepAside(const std::filesystem::path& path);
};

} // namespace rt
