/*
 * Paints draw lists into a 32-bit ARGB surface in memory, so that a test can read pixels or save
 * the frame. The constructor makes the surface, then a software renderer on it, then the fonts and
 * images, and last the painter that is handed all of them but the surface. PaintWhole fills the
 * surface, and Pixel, SavePng and KeepIfAsked read it, so paint before looking. Release takes
 * everything down again.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/DrawList.h"
#include "app/DrawListPainter.h"
#include "app/FontLibrary.h"
#include "app/ImageLibrary.h"
#include "runtime/Log.h"

namespace testsupport {

// SDL's software renderer drawing into memory with the game's fonts, pictures and painter, so
// that frames are painted as the app paints them without a window.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height, rt::Log& log) : width_(width), height_(height) {
        if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        // The destructor does not run when a constructor throws, so Release is called by hand. The
        // message is copied first because the calls in Release could replace SDL's last error.
        if (!renderer_) {
            const std::string why = SDL_GetError();
            Release();
            throw std::runtime_error(why);
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        fonts_ = std::make_unique<myrmica::app::FontLibrary>(myrmica::app::FontLibrary::SearchDirs({}), log);
        images_ = std::make_unique<myrmica::app::ImageLibrary>(renderer_, std::vector<std::string>{MYRMICA_SOURCE_DATA_DIR}, log);
        painter_ = std::make_unique<myrmica::app::DrawListPainter>(renderer_, *fonts_, *images_, log);
    }
    ~SoftwareCanvas() { Release(); }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* renderer() const { return renderer_; }
    myrmica::app::FontLibrary& fonts() const { return *fonts_; }
    myrmica::app::DrawListPainter& painter() const { return *painter_; }

    // Clears the surface and paints the whole list on it.
    void PaintWhole(const myrmica::app::DrawList& list) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        painter_->Paint(list);
        // The renderer may still hold queued drawing; presenting runs it, so that pixels read
        // afterwards belong to this list.
        SDL_RenderPresent(renderer_);
    }
    bool SavePng(const std::filesystem::path& file) const { return IMG_SavePNG(surface_, file.c_str()) == 0; }
    // With MYRMICA_RENDER_DIR set, the frame is kept there as a PNG file to look at.
    void KeepIfAsked(const std::string& pngName) const {
        if (const char* dir = std::getenv("MYRMICA_RENDER_DIR")) SavePng(std::filesystem::path(dir) / pngName);
    }
    SDL_Color Pixel(int x, int y) const {
        Uint32 px;
        // Rows start pitch bytes apart, which can be more than width times 4. With a pitch of 400,
        // pixel (3, 2) begins at byte 2 * 400 + 3 * 4 = 812. The point must lie inside the
        // surface.
        SDL_memcpy(&px, static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4, 4);
        SDL_Color c;
        SDL_GetRGBA(px, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

private:
    void Release() {
        // The painter was made from the fonts, images and renderer, so it goes first; the fonts go
        // before TTF_Quit, and the surface outlives the renderer drawing into it.
        painter_.reset();
        images_.reset();
        fonts_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = nullptr;
        TTF_Quit();
    }

    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<myrmica::app::FontLibrary> fonts_;
    std::unique_ptr<myrmica::app::ImageLibrary> images_;
    std::unique_ptr<myrmica::app::DrawListPainter> painter_;
};

} // namespace testsupport
