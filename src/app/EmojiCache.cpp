#include "app/EmojiCache.h"

#include <SDL_ttf.h>

#include <cstdint>

#include "app/FontLibrary.h"
#include "runtime/Log.h"

namespace myrmica::app {

namespace {

// Halves a 32-bit surface with a 2x2 box filter, averaging in premultiplied alpha so that
// transparent neighbours do not darken the edges.
SDL_Surface* Halve(SDL_Surface* src) {
    const int w = src->w / 2, h = src->h / 2;
    if (w < 1 || h < 1) return nullptr;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    const auto* in = static_cast<const std::uint8_t*>(src->pixels);
    auto* out = static_cast<std::uint8_t*>(dst->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t sum[4] = {0, 0, 0, 0}; // premultiplied b, g, r and plain a
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    std::uint32_t px;
                    SDL_memcpy(&px, in + (2 * y + dy) * src->pitch + (2 * x + dx) * 4, 4);
                    const std::uint32_t a = px >> 24;
                    sum[0] += (px & 0xFFu) * a;
                    sum[1] += ((px >> 8) & 0xFFu) * a;
                    sum[2] += ((px >> 16) & 0xFFu) * a;
                    sum[3] += a;
                }
            }
            std::uint32_t px = 0;
            if (sum[3] > 0) {
                const std::uint32_t b = sum[0] / sum[3], g = sum[1] / sum[3], r = sum[2] / sum[3];
                px = ((sum[3] / 4) << 24) | (r << 16) | (g << 8) | b;
            }
            SDL_memcpy(out + y * dst->pitch + x * 4, &px, 4);
        }
    }
    return dst;
}

// The first code point of a UTF-8 text; 0 for an empty or broken one.
std::uint32_t FirstCodePoint(const std::string& s) {
    if (s.empty()) return 0;
    const auto b = static_cast<unsigned char>(s[0]);
    int extra = 0;
    std::uint32_t cp = 0;
    if (b < 0x80) return b;
    if ((b & 0xE0) == 0xC0) { extra = 1; cp = b & 0x1Fu; }
    else if ((b & 0xF0) == 0xE0) { extra = 2; cp = b & 0x0Fu; }
    else if ((b & 0xF8) == 0xF0) { extra = 3; cp = b & 0x07u; }
    else return 0;
    if (s.size() < static_cast<std::size_t>(extra) + 1) return 0;
    for (int i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3Fu);
    }
    return cp;
}

} // namespace

EmojiCache::~EmojiCache() {
    for (auto& [key, e] : entries_)
        for (Level& l : e.levels) SDL_DestroyTexture(l.texture);
}

EmojiCache::Entry& EmojiCache::Load(const std::string& emoji) {
    if (auto it = entries_.find(emoji); it != entries_.end()) return it->second;
    Entry& entry = entries_[emoji];
    TTF_Font* font = fonts_.Emoji();
    if (!font) return entry; // the font library has said so once
    const std::uint32_t first = FirstCodePoint(emoji);
    if (first == 0 || !TTF_GlyphIsProvided32(font, first)) {
        log_.Warning("Emoji '" + emoji + "' is not in the emoji font");
        return entry;
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, emoji.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (!surface) {
        log_.Warning("Emoji '" + emoji + "' could not be drawn: " + TTF_GetError());
        return entry;
    }
    // Smallest copy kept: about 16 pixels high.
    while (surface) {
        Level level;
        level.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        level.width = surface->w;
        level.height = surface->h;
        if (level.texture) {
            SDL_SetTextureBlendMode(level.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(level.texture, SDL_ScaleModeLinear);
            entry.levels.push_back(level);
        }
        SDL_Surface* next = surface->h >= 32 ? Halve(surface) : nullptr;
        SDL_FreeSurface(surface);
        surface = next;
    }
    return entry;
}

const EmojiCache::Level* EmojiCache::Get(const std::string& emoji, float pixels) {
    Entry& e = Load(emoji);
    if (e.levels.empty()) return nullptr;
    const Level* best = &e.levels.front();
    for (const Level& l : e.levels)
        if (static_cast<float>(l.height) >= pixels) best = &l;
    return best;
}

float EmojiCache::Aspect(const std::string& emoji) {
    Entry& e = Load(emoji);
    if (e.levels.empty() || e.levels.front().height == 0) return 1.f;
    return static_cast<float>(e.levels.front().width) / static_cast<float>(e.levels.front().height);
}

} // namespace myrmica::app
