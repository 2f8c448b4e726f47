#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace rt {

// Reads a whole small file (settings, texts, a saved game).
class TextFile {
public:
    enum class Status { Read, Missing, Failed };
    struct Result {
        Status status = Status::Read;
        std::string text;
        std::string error; // why it failed or is missing, for the debug log
    };

    // A file larger than `maxBytes` is refused rather than read into memory. Only a regular
    // file is read: a named pipe, a device or a folder fails at once, without blocking.
    static Result Read(const std::filesystem::path& path, std::size_t maxBytes = std::size_t{64} << 20);
};

} // namespace rt
