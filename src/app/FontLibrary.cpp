#include "app/FontLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "runtime/Log.h"

namespace myrmica::app {

std::vector<std::string> FontLibrary::SearchDirs(const std::string& configuredDir) {
    std::vector<std::string> dirs;
    if (!configuredDir.empty()) dirs.push_back(configuredDir);
    if (const char* env = std::getenv("MYRMICA_FONT_DIR"); env && *env) dirs.emplace_back(env);
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    dirs.emplace_back("/usr/share/fonts/truetype/noto");
    dirs.emplace_back("/usr/share/fonts/truetype");
    return dirs;
}

FontLibrary::FontLibrary(std::vector<std::string> searchDirs, rt::Log& log) : dirs_(std::move(searchDirs)), log_(log) {
    static const char* const kFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                          "DejaVuSans-BoldOblique.ttf"};
    for (int i = 0; i < 4; ++i) faces_[i] = Locate(kFiles[i]);
    if (faces_[0].empty()) {
        log_.Error("Text font DejaVuSans.ttf not found; texts are not drawn");
        for (std::string& f : faces_) f.clear();
    }
    const std::string emojiPath = Locate("NotoColorEmoji.ttf");
    if (!emojiPath.empty()) emoji_ = TTF_OpenFont(emojiPath.c_str(), kEmojiStrike);
    if (!emoji_) log_.Warning("Emoji font NotoColorEmoji.ttf not available; pictures are drawn as placeholders");
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : text_) TTF_CloseFont(font);
    if (emoji_) TTF_CloseFont(emoji_);
}

std::string FontLibrary::Locate(const std::string& fileName) const {
    std::error_code ec;
    for (const std::string& dir : dirs_) {
        const std::filesystem::path p = std::filesystem::path(dir) / fileName;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

TTF_Font* FontLibrary::Text(int pixelSize, bool bold, bool italic) {
    if (faces_[0].empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 512);
    const auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = text_.find(key); it != text_.end()) return it->second;
    // A missing face falls back to the upright one, then to regular, with a synthetic style.
    int style = TTF_STYLE_NORMAL;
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
        for (std::string& f : faces_) f.clear();
        return nullptr;
    }
    TTF_SetFontStyle(font, style);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    text_.emplace(key, font);
    return font;
}

TTF_Font* FontLibrary::Emoji() { return emoji_; }

void FontLibrary::EndFrame() {
    if (text_.size() <= kMaxOpenSizes) return;
    for (auto& [key, font] : text_) TTF_CloseFont(font);
    text_.clear();
}

} // namespace myrmica::app
