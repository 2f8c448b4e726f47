#pragma once
#include <SDL.h>

#include <string>

namespace rt {
class Log;
}

namespace myrmica::app {

// The game's window and its renderer: landscape, resizable, drawn at the display's full pixel
// density. The renderer is accelerated where the machine can, software otherwise (a virtual
// X server has no graphics card).
class Window {
public:
    // Throws std::runtime_error when no window or renderer can be made at all.
    Window(const std::string& title, int width, int height, rt::Log& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Uint32 id() const { return SDL_GetWindowID(window_); }
    const std::string& rendererName() const { return rendererName_; }
    // Whether what was drawn stays in place after a present (the software renderer draws into
    // the window's surface), so that a frame may be painted over the last one where it changed.
    bool keepsFrame() const { return keepsFrame_; }

    // Size of the drawing area in pixels, and pixels per window coordinate (2 on a
    // double-density screen).
    SDL_Point PixelSize() const;
    float PixelRatio() const;
    // False while minimised or hidden: nothing is drawn then.
    bool IsVisible() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
    bool keepsFrame_ = false;
};

} // namespace myrmica::app
