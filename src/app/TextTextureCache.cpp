/*
 * Turns runs of text into white SDL textures and hands the same texture out again while the run
 * stays in use. Get looks a run up by a composed key and stamps it with the current frame, or
 * renders and stores it on a miss. EndFrame advances that frame number and uses the stamps to
 * choose what to evict, so it belongs after the frame's drawing. A returned entry stays valid
 * until an EndFrame evicts it.
 */
#include "app/TextTextureCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "app/FontLibrary.h"

namespace myrmica::app {

TextTextureCache::~TextTextureCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
}

const TextTextureCache::Entry* TextTextureCache::Get(const std::string& text, int pixelSize, bool bold, bool italic) {
    if (text.empty()) return nullptr;
    std::string key;
    key.reserve(text.size() + 8);
    // The letter packs both style flags and ends the digits: size 24 in bold gives "24b|" before
    // the text, so different runs cannot share a key.
    key.append(std::to_string(pixelSize)).push_back(static_cast<char>('a' + (bold ? 1 : 0) + (italic ? 2 : 0)));
    key.push_back('|');
    key.append(text);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = fonts_.TextFor(text, pixelSize, bold, italic);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.width = surface->w;
    e.height = surface->h;
    e.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    return &entries_.emplace(std::move(key), e).first->second;
}

void TextTextureCache::EndFrame() {
    ++frame_;
    if (entries_.size() <= kBudget) return;
    // Drop what was not drawn recently; if that is not enough, the oldest half.
    std::vector<std::uint64_t> ages;
    ages.reserve(entries_.size());
    for (const auto& [key, e] : entries_) ages.push_back(e.lastUsed);
    std::nth_element(ages.begin(), ages.begin() + static_cast<std::ptrdiff_t>(ages.size() / 2), ages.end());
    const std::uint64_t median = ages[ages.size() / 2];
    // The later of two limits wins: at frame 1000 with a median stamp of 950, max(880, 950) drops
    // entries older than 950. Entries used in the frame just ended carry frame_ - 1 and survive,
    // as the cutoff never exceeds that.
    const std::uint64_t cutoff = std::max(frame_ > kKeepFrames ? frame_ - kKeepFrames : 0, std::min(median, frame_ - 1));
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUsed < cutoff) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace myrmica::app
