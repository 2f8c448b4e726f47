#pragma once
#include <SDL.h>

#include <string>
#include <unordered_map>

#include "app/TextureMips.h"

namespace rt {
class Log;
}

namespace myrmica::app {

class FontLibrary;

// Colour emoji as textures. The emoji font only has its bitmap strike, so each picture is
// rendered once at that size and kept as a chain of smaller copies.
class EmojiCache {
public:
    EmojiCache(SDL_Renderer* renderer, FontLibrary& fonts, rt::Log& log) : renderer_(renderer), fonts_(fonts), log_(log) {}

    // The texture to draw `emoji` at about `pixels` across; nullptr when the font is missing or
    // has no such picture (logged once per emoji; the caller draws a placeholder).
    const TextureMips::Level* Get(const std::string& emoji, float pixels);
    // Width over height of the picture (1 when unknown).
    float Aspect(const std::string& emoji);
    // Whether the emoji font can draw the text's first character.
    bool Provides(const std::string& emoji);

    // The first code point of a UTF-8 text; 0 for an empty or broken one.
    static std::uint32_t FirstCodePoint(const std::string& utf8);

private:
    const TextureMips& Load(const std::string& emoji);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    rt::Log& log_;
    std::unordered_map<std::string, TextureMips> entries_;
};

} // namespace myrmica::app
