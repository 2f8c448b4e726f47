/*
 * Finds an image file by name, decodes it once and keeps its mip levels for later draws. Get and
 * Aspect both go through Load, which answers from entries_ when it can and otherwise has
 * LoadSurface search the folders. LoadSurface uses no state of the object, so it also serves
 * callers that have no library.
 */
#include "app/ImageLibrary.h"

#include <SDL_image.h>

#include <filesystem>

#include "runtime/Log.h"

namespace myrmica::app {

SDL_Surface* ImageLibrary::LoadSurface(const std::vector<std::string>& folders, const std::string& name, int svgSize) {
    // Names are plain words: nothing may climb out of the asset folders.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name[0] == '.') return nullptr;
    std::error_code ec;
    for (const std::string& folder : folders) {
        const std::filesystem::path base = std::filesystem::path(folder) / name;
        const std::string png = base.string() + ".png", svg = base.string() + ".svg";
        // An earlier folder wins, and within a folder PNG comes before SVG. A file that fails to
        // decode does not end the search; the next candidate is tried.
        if (std::filesystem::is_regular_file(png, ec))
            if (SDL_Surface* s = IMG_Load(png.c_str())) return s;
        if (std::filesystem::is_regular_file(svg, ec)) {
            if (SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb")) {
                // Height 0 lets the drawing's own proportions decide it. This call leaves the
                // stream open, hence the close below.
                SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, svgSize, 0);
                SDL_RWclose(rw);
                if (s) return s;
            }
        }
    }
    return nullptr;
}

const TextureMips& ImageLibrary::Load(const std::string& name) {
    if (auto it = entries_.find(name); it != entries_.end()) return it->second;
    // The entry is made before loading, so a missing image leaves an empty one behind and later
    // calls neither search nor log again.
    TextureMips& entry = entries_[name];
    SDL_Surface* surface = LoadSurface(folders_, name, 512);
    if (!surface) {
        log_.Warning("Image '" + name + "' not found");
        return entry;
    }
    entry = TextureMips(renderer_, surface);
    SDL_FreeSurface(surface);
    return entry;
}

const TextureMips::Level* ImageLibrary::Get(const std::string& name, float pixels) { return Load(name).Pick(pixels); }

float ImageLibrary::Aspect(const std::string& name) { return Load(name).aspect(); }

} // namespace myrmica::app
