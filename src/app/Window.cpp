#include "app/Window.h"

#include <stdexcept>

#include "runtime/Log.h"

namespace myrmica::app {

Window::Window(const std::string& title, int width, int height, rt::Log& log) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // When the frame is drawn in software, it goes to the window as it is: passed through a
    // texture of a graphics driver that itself draws in software (a virtual display, a machine
    // without a graphics card), each frame would cost more than drawing it. Accelerated
    // renderers never use the window's own picture, so this changes nothing for them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("the window could not be opened: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 480, 270);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        log.Warning(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("no renderer could draw into the window (" + error +
                                 "). Check the graphics driver; SDL_RENDER_DRIVER=software draws without one.");
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        if (info.name) rendererName_ = info.name;
        keepsFrame_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

SDL_Point Window::PixelSize() const {
    SDL_Point p{0, 0};
    if (SDL_GetRendererOutputSize(renderer_, &p.x, &p.y) != 0) SDL_GetWindowSize(window_, &p.x, &p.y);
    return p;
}

float Window::PixelRatio() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const SDL_Point px = PixelSize();
    return w > 0 ? static_cast<float>(px.x) / static_cast<float>(w) : 1.f;
}

bool Window::IsVisible() const {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

} // namespace myrmica::app
