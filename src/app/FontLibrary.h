#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace rt {
class Log;
}

namespace myrmica::app {

// Finds and opens the game's fonts: DejaVu Sans (regular and bold) for text and Noto Color
// Emoji for pictures. Text fonts are opened once per pixel size; the emoji font only at its
// native bitmap strike, and its glyphs are scaled as textures.
class FontLibrary {
public:
    // Where the emoji font keeps its one bitmap size.
    static constexpr int kEmojiStrike = 109;

    // Folders searched in order: the configured one, $MYRMICA_FONT_DIR, the Debian font folders.
    static std::vector<std::string> SearchDirs(const std::string& configuredDir);

    FontLibrary(std::vector<std::string> searchDirs, rt::Log& log);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // nullptr when no text font was found (then nothing textual can be drawn; logged once).
    // The font stays open until EndFrame.
    TTF_Font* Text(int pixelSize, bool bold);
    // nullptr when the emoji font is missing.
    TTF_Font* Emoji();

    // Closes the sizes once too many are open (shrink-to-fit and window resizes try many).
    void EndFrame();

    bool hasText() const { return !regularPath_.empty(); }
    bool hasEmoji() const { return emoji_ != nullptr; }

private:
    static constexpr std::size_t kMaxOpenSizes = 64;
    std::string Locate(const std::string& fileName) const;

    std::vector<std::string> dirs_;
    rt::Log& log_;
    std::string regularPath_;
    std::string boldPath_; // empty: the regular face with a synthetic bold style
    TTF_Font* emoji_ = nullptr;
    std::map<std::pair<int, bool>, TTF_Font*> text_;
};

} // namespace myrmica::app
