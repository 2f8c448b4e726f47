#pragma once
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "app/TextureMips.h"

namespace rt {
class Log;
}

namespace myrmica::app {

// Named images of our own (the game's icon, for one), loaded on first use from the asset
// folders as NAME.png or NAME.svg. A missing image is logged once and drawn as a placeholder.
class ImageLibrary {
public:
    ImageLibrary(SDL_Renderer* renderer, std::vector<std::string> folders, rt::Log& log)
        : renderer_(renderer), folders_(std::move(folders)), log_(log) {}

    const TextureMips::Level* Get(const std::string& name, float pixels);
    float Aspect(const std::string& name);

    // Loads NAME.png or NAME.svg (vector images drawn `svgSize` pixels wide) from the folders;
    // nullptr when none is there. The caller frees the surface.
    static SDL_Surface* LoadSurface(const std::vector<std::string>& folders, const std::string& name, int svgSize);

private:
    const TextureMips& Load(const std::string& name);

    SDL_Renderer* renderer_;
    std::vector<std::string> folders_;
    rt::Log& log_;
    std::unordered_map<std::string, TextureMips> entries_;
};

} // namespace myrmica::app
