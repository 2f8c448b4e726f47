#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace myrmica::app {

// What the command line asked for.
struct AppOptions {
    std::string dataDir;  // empty: MYRMICA_DATA_DIR or the XDG data folder
    std::string language; // empty: the stored choice or the system locale
    std::optional<std::uint64_t> seed;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string screenshotFile; // non-empty: save a PNG after `screenshotAfter` seconds and quit
    float screenshotAfter = 1.f;
    std::string fontDir;                       // searched first for the fonts
    std::optional<std::string> remoteSettings; // the remote settings address; else the configured one
    std::string recordFile;                    // non-empty: write the game played as a driver script here
};

} // namespace myrmica::app
