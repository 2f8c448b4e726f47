#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// Replaces a file's whole content so that, whatever happens, the file holds either the old
// content or the new one, never a mixture: the text goes to a temporary file in the same
// folder, which is flushed to the disk and then renamed over the old file, and the folder is
// flushed so that the rename itself survives a power cut.
class AtomicFile {
public:
    struct Result {
        bool ok = true;
        std::string error; // what failed and why, for the debug log
        explicit operator bool() const { return ok; }
    };

    // On failure the old file is as it was and the temporary file is gone.
    static Result Write(const std::filesystem::path& path, std::string_view content);

    // Removes temporary files that writers of `path` left behind when their process died
    // (a crash or a kill between creating and renaming). Write calls it; files of processes
    // still running are left alone.
    static void RemoveStaleTemporaries(const std::filesystem::path& path);
};

} // namespace rt
