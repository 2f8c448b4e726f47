/*
 * Finds font files in a list of folders and keeps the SDL_ttf fonts opened from them. The
 * constructor resolves the paths and opens the emoji font; Text opens text sizes on demand, and
 * TextFor turns to the fallback font when the text font lacks a character. Both keep their fonts
 * in maps keyed by clamped size, bold and italic. EndFrame empties these maps once they hold too
 * many, so a text font pointer must not be kept across frames.
 */
#include "app/FontLibrary.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "runtime/Log.h"

namespace myrmica::app {

// The order is the priority, because Locate stops at the first match: a configured folder wins
// over the environment variable, and that over the system folders.
std::vector<std::string> FontLibrary::SearchDirs(const std::string& configuredDir) {
    std::vector<std::string> dirs;
    if (!configuredDir.empty()) dirs.push_back(configuredDir);
    if (const char* env = std::getenv("MYRMICA_FONT_DIR"); env && *env) dirs.emplace_back(env);
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    dirs.emplace_back("/usr/share/fonts/truetype/noto");
    dirs.emplace_back("/usr/share/fonts/truetype/wqy");
    dirs.emplace_back("/usr/share/fonts/truetype");
    return dirs;
}

FontLibrary::FontLibrary(std::vector<std::string> searchDirs, rt::Log& log) : dirs_(std::move(searchDirs)), log_(log) {
    // The order must match the index Text computes, 1 for bold plus 2 for italic, so bold italic
    // is 3.
    static const char* const kFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};
    for (int i = 0; i < 4; ++i) faces_[i] = Locate(kFiles[i]);
    if (faces_[0].empty()) {
        log_.Error("Text font DejaVuSans.ttf not found; texts are not drawn");
        // Without the regular face there is no text at all, even if another face was found;
        // hasText and Text look only at the first entry.
        for (std::string& f : faces_) f.clear();
    }
    fallbackFace_ = Locate("wqy-microhei.ttc");
    if (fallbackFace_.empty()) log_.Warning("Fallback font wqy-microhei.ttc not found; Chinese letters are drawn as boxes");
    const std::string emojiPath = Locate("NotoColorEmoji.ttf");
    if (!emojiPath.empty()) emoji_ = TTF_OpenFont(emojiPath.c_str(), kEmojiStrike);
    if (!emoji_) log_.Warning("Emoji font NotoColorEmoji.ttf not available; pictures are drawn as placeholders");
}

// SDL_ttf must still be running here, since fonts have to be closed before TTF_Quit.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : text_) TTF_CloseFont(font);
    for (auto& [key, font] : fallback_) TTF_CloseFont(font);
    if (emoji_) TTF_CloseFont(emoji_);
}

std::string FontLibrary::Locate(const std::string& fileName) const {
    // With an error code, is_regular_file treats a missing or unreadable folder as no match
    // instead of throwing.
    std::error_code ec;
    for (const std::string& dir : dirs_) {
        const std::filesystem::path p = std::filesystem::path(dir) / fileName;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

TTF_Font* FontLibrary::Text(int pixelSize, bool bold, bool italic) {
    if (faces_[0].empty()) return nullptr;
    // Clamped before the key is made, so sizes 2 and 4 share one open font.
    pixelSize = std::clamp(pixelSize, 4, 512);
    const auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = text_.find(key); it != text_.end()) return it->second;
    // A missing face falls back to the upright one, then to regular, with a synthetic style.
    int style = TTF_STYLE_NORMAL;
    // For bold italic with only the regular file present, entry 3 is empty and adds the italic
    // style, entry 1 is empty and adds bold, and entry 0 is opened with both.
    std::string path = faces_[(bold ? 1 : 0) + (italic ? 2 : 0)];
    if (path.empty()) {
        if (italic) style |= TTF_STYLE_ITALIC;
        path = faces_[bold ? 1 : 0];
    }
    if (path.empty()) {
        if (bold) style |= TTF_STYLE_BOLD;
        path = faces_[0];
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        log_.Error(std::string("Could not open the text font: ") + TTF_GetError());
        // Clearing the paths makes later calls return at the top, so the failed open is neither
        // repeated nor logged again.
        for (std::string& f : faces_) f.clear();
        return nullptr;
    }
    TTF_SetFontStyle(font, style);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    text_.emplace(key, font);
    return font;
}

namespace {

// The next code point of UTF-8 text; an ill-formed byte reads as itself.
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto byte = [&s](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[k])); };
    // At least one byte is consumed per call, which guarantees that the loop in TextFor ends.
    const std::uint32_t lead = byte(i++);
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (more == 0 || i + static_cast<std::size_t>(more) > s.size()) return lead;
    // The mask keeps the payload bits of the lead byte: 0x1F for a two-byte sequence, 0x07 for a
    // four-byte one.
    std::uint32_t cp = lead & (0x3Fu >> more);
    for (int k = 0; k < more; ++k) cp = (cp << 6) | (byte(i++) & 0x3Fu);
    return cp;
}

} // namespace

TTF_Font* FontLibrary::TextFor(std::string_view text, int pixelSize, bool bold, bool italic) {
    TTF_Font* font = Text(pixelSize, bold, italic);
    if (!font || fallbackFace_.empty()) return font;
    bool missing = false;
    for (std::size_t i = 0; i < text.size() && !missing;) {
        const std::uint32_t cp = NextCodePoint(text, i);
        // ASCII is taken as present without a lookup; the first character the font lacks ends the
        // scan.
        missing = cp > 0x7F && !TTF_GlyphIsProvided32(font, cp);
    }
    if (!missing) return font;
    // Text clamped only its own copy of the size, so the key here needs the same step.
    pixelSize = std::clamp(pixelSize, 4, 512);
    const auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = fallback_.find(key); it != fallback_.end()) return it->second;
    TTF_Font* fallback = TTF_OpenFont(fallbackFace_.c_str(), pixelSize);
    if (!fallback) {
        log_.Warning(std::string("Could not open the fallback font: ") + TTF_GetError());
        // With the path gone, later calls settle for the text font at the early return above.
        fallbackFace_.clear();
        return font;
    }
    TTF_SetFontStyle(fallback, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    TTF_SetFontHinting(fallback, TTF_HINTING_LIGHT);
    fallback_.emplace(key, fallback);
    return fallback;
}

TTF_Font* FontLibrary::Emoji() { return emoji_; }

void FontLibrary::EndFrame() {
    // Sizes of both maps count together, and all are closed at once; the emoji font is not counted
    // and stays open.
    if (text_.size() + fallback_.size() <= kMaxOpenSizes) return;
    for (auto& [key, font] : text_) TTF_CloseFont(font);
    for (auto& [key, font] : fallback_) TTF_CloseFont(font);
    text_.clear();
    fallback_.clear();
}

} // namespace myrmica::app
