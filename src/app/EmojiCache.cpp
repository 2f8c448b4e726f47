/*
 * Renders each emoji once, on first request, and keeps the result by string, failures included.
 * Get and Aspect both go through Load, which looks in entries_ first, asks Provides about the
 * glyph, and hands the rendered surface to TextureMips. Provides relies on FirstCodePoint, so a
 * string that starts with broken UTF-8 counts as not provided.
 */
#include "app/EmojiCache.h"

#include <SDL_ttf.h>

#include "app/FontLibrary.h"
#include "runtime/Log.h"

namespace myrmica::app {

std::uint32_t EmojiCache::FirstCodePoint(const std::string& s) {
    if (s.empty()) return 0;
    const auto b = static_cast<unsigned char>(s[0]);
    if (b < 0x80) return b;
    int extra = 0;
    std::uint32_t cp = 0;
    if ((b & 0xE0) == 0xC0) {
        extra = 1;
        cp = b & 0x1Fu;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        cp = b & 0x0Fu;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        cp = b & 0x07u;
    } else {
        return 0;
    }
    // The length is checked before the loop reads ahead, so a cut-off sequence gives 0.
    if (s.size() < static_cast<std::size_t>(extra) + 1) return 0;
    for (int i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
        if ((c & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: C3 A9 starts as 3 and becomes 0xE9.
        cp = (cp << 6) | (c & 0x3Fu);
    }
    return cp;
}

bool EmojiCache::Provides(const std::string& emoji) {
    TTF_Font* font = fonts_.Emoji();
    const std::uint32_t first = FirstCodePoint(emoji);
    return font && first != 0 && TTF_GlyphIsProvided32(font, first);
}

const TextureMips& EmojiCache::Load(const std::string& emoji) {
    if (auto it = entries_.find(emoji); it != entries_.end()) return it->second;
    // The empty entry goes in before anything can fail, so a later call finds it and neither
    // retries nor logs again.
    TextureMips& entry = entries_[emoji];
    TTF_Font* font = fonts_.Emoji();
    if (!font) return entry; // the font library has said so once
    if (!Provides(emoji)) {
        log_.Warning("Emoji '" + emoji + "' is not in the emoji font");
        return entry;
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, emoji.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        log_.Warning("Emoji '" + emoji + "' could not be drawn: " + TTF_GetError());
        return entry;
    }
    entry = TextureMips(renderer_, rendered);
    SDL_FreeSurface(rendered);
    return entry;
}

const TextureMips::Level* EmojiCache::Get(const std::string& emoji, float pixels) { return Load(emoji).Pick(pixels); }

float EmojiCache::Aspect(const std::string& emoji) { return Load(emoji).aspect(); }

} // namespace myrmica::app
