#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace rt {
class Log;
}

namespace myrmica::app {

// Finds and opens the game's fonts: DejaVu Sans (regular, bold, oblique) for text and Noto
// Color Emoji for pictures. Text fonts are opened once per pixel size and face; the emoji font
// only at its native bitmap strike, and its glyphs are scaled as textures.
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

    // nullptr when no text font was found (then no text can be drawn; logged once). A face
    // that is missing is made from the regular one with a synthetic style. The font stays open
    // until EndFrame.
    TTF_Font* Text(int pixelSize, bool bold, bool italic = false);
    // The font to draw `text` with: the text font, or the fallback font (Chinese and other
    // letters the text font lacks) when the text font cannot draw one of its characters.
    TTF_Font* TextFor(std::string_view text, int pixelSize, bool bold, bool italic = false);
    // nullptr when the emoji font is missing.
    TTF_Font* Emoji();
    // Closes the sizes once too many are open (shrink-to-fit and window resizes try many).
    void EndFrame();

    bool hasText() const { return !faces_[0].empty(); }
    bool hasEmoji() const { return emoji_ != nullptr; }

private:
    static constexpr std::size_t kMaxOpenSizes = 64;
    std::string Locate(const std::string& fileName) const;

    std::vector<std::string> dirs_;
    rt::Log& log_;
    std::string faces_[4]; // regular, bold, italic, bold italic; empty when not found
    TTF_Font* emoji_ = nullptr;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> text_;
    std::string fallbackFace_; // empty when not found
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fallback_;
};

} // namespace myrmica::app
