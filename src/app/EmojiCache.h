#pragma once
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace rt {
class Log;
}

namespace myrmica::app {

class FontLibrary;

// Colour emoji as textures. The emoji font only has its bitmap strike, so each picture is
// rendered once at that size and halved into smaller copies; drawing picks the smallest copy
// that is still at least as large as the target, which keeps small icons sharp and unaliased.
class EmojiCache {
public:
    struct Level {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    EmojiCache(SDL_Renderer* renderer, FontLibrary& fonts, rt::Log& log) : renderer_(renderer), fonts_(fonts), log_(log) {}
    ~EmojiCache();
    EmojiCache(const EmojiCache&) = delete;
    EmojiCache& operator=(const EmojiCache&) = delete;

    // The copy to draw `emoji` at about `pixels` high; nullptr when the font is missing or has
    // no such picture (logged once per emoji; the caller draws a placeholder).
    const Level* Get(const std::string& emoji, float pixels);
    // Width over height of the picture (1 when unknown).
    float Aspect(const std::string& emoji);

private:
    struct Entry {
        std::vector<Level> levels; // largest first; empty: not available
    };
    Entry& Load(const std::string& emoji);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    rt::Log& log_;
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace myrmica::app
