#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace myrmica::app {

class FontLibrary;

// Textures of rendered text runs, keyed by text, pixel size and face. Runs are rendered in
// white and tinted when drawn, so one texture serves every colour of the same run. Entries not
// used for a while are dropped once the cache holds more than its budget.
class TextTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    TextTextureCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // nullptr for an empty run or when no font is available.
    const Entry* Get(const std::string& text, int pixelSize, bool bold, bool italic);
    // Advances the frame counter and evicts old entries above the budget.
    void EndFrame();
    std::size_t size() const { return entries_.size(); }

private:
    static constexpr std::size_t kBudget = 768;
    static constexpr std::uint64_t kKeepFrames = 120;

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 1;
};

} // namespace myrmica::app
