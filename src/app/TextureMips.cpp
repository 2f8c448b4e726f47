/*
 * Builds a chain of ever smaller textures from one picture and picks the one that suits a drawing
 * size. The constructor converts the source to ARGB, then alternates between uploading a level and
 * halving its pixels on the CPU. The object owns the textures: moving hands them over, and Release
 * destroys them. Levels are stored largest first, which Pick and aspect rely on.
 */
#include "app/TextureMips.h"

#include <algorithm>
#include <cstdint>

namespace myrmica::app {

// Expects 32-bit ARGB pixels and returns a new surface that the caller must free. An odd last row
// or column is left out, so 5 pixels become 2; a side of 1 cannot be halved and gives nullptr.
SDL_Surface* TextureMips::Halve(SDL_Surface* src) {
    const int w = src->w / 2, h = src->h / 2;
    if (w < 1 || h < 1) return nullptr;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    const auto* in = static_cast<const std::uint8_t*>(src->pixels);
    auto* out = static_cast<std::uint8_t*>(dst->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t b = 0, g = 0, r = 0, a = 0; // colour sums weighted by alpha
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    std::uint32_t px;
                    SDL_memcpy(&px, in + (2 * y + dy) * src->pitch + (2 * x + dx) * 4, 4);
                    const std::uint32_t pa = px >> 24;
                    b += (px & 0xFFu) * pa;
                    g += ((px >> 8) & 0xFFu) * pa;
                    r += ((px >> 16) & 0xFFu) * pa;
                    a += pa;
                }
            }
            std::uint32_t px = 0;
            // Alpha is averaged over four pixels, colour over their total alpha. One opaque red
            // pixel beside three clear ones gives alpha 255 / 4 = 63 and red 65025 / 255 = 255,
            // still full red. Four clear pixels stay 0, which also avoids dividing by zero.
            if (a > 0) px = ((a / 4) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
            SDL_memcpy(out + y * dst->pitch + x * 4, &px, 4);
        }
    }
    return dst;
}

TextureMips::TextureMips(SDL_Renderer* renderer, SDL_Surface* source) {
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    while (surface) {
        Level level;
        level.texture = SDL_CreateTextureFromSurface(renderer, surface);
        level.width = surface->w;
        level.height = surface->h;
        if (level.texture) {
            SDL_SetTextureBlendMode(level.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(level.texture, SDL_ScaleModeLinear);
            levels_.push_back(level);
        }
        // A 100 pixel side gives levels of 100, 50 and 25, then stops because 25 is below 32. The
        // next surface must be made before this one is freed, since Halve reads its pixels.
        SDL_Surface* next = std::max(surface->w, surface->h) >= 32 ? Halve(surface) : nullptr;
        SDL_FreeSurface(surface);
        surface = next;
    }
}

TextureMips::~TextureMips() { Release(); }

TextureMips& TextureMips::operator=(TextureMips&& other) noexcept {
    if (this != &other) {
        Release();
        levels_ = std::move(other.levels_);
        // The other object's destructor destroys whatever its list still holds, so the list must
        // be left empty.
        other.levels_.clear();
    }
    return *this;
}

void TextureMips::Release() {
    for (Level& l : levels_) SDL_DestroyTexture(l.texture);
    levels_.clear();
}

// The last level that is large enough wins, which is the smallest because sizes only fall. With
// 100, 50 and 25, a request for 40 gets 50; a request for 200 matches none and falls back to 100.
const TextureMips::Level* TextureMips::Pick(float pixels) const {
    if (levels_.empty()) return nullptr;
    const Level* best = &levels_.front();
    for (const Level& l : levels_)
        if (static_cast<float>(std::max(l.width, l.height)) >= pixels) best = &l;
    return best;
}

float TextureMips::aspect() const {
    if (levels_.empty() || levels_.front().height == 0) return 1.f;
    return static_cast<float>(levels_.front().width) / static_cast<float>(levels_.front().height);
}

} // namespace myrmica::app
