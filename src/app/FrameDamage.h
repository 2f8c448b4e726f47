#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace myrmica::app {

// Where a new frame may differ from the one on screen, from what each frame's draw commands
// were (a fingerprint) and where they painted. Commands are matched by their place after the
// common beginning and end of both lists; a command that differs, with its match, marks its
// old and its new bounds. The marks are gathered on a grid of tiles into few rectangles.
class FrameDamage {
public:
    struct Command {
        std::uint64_t fingerprint = 0;
        SDL_Rect bounds{}; // whole pixels it may touch; empty when it touches none
    };
    static constexpr int kTile = 32; // pixels

    // Fills `rects` (inside `size`, none when the frames look the same) and answers true, or
    // answers false when most of the frame changed and painting it all is cheaper.
    bool Compare(const std::vector<Command>& before, const std::vector<Command>& after, SDL_Point size, std::vector<SDL_Rect>& rects);

private:
    void Mark(const SDL_Rect& bounds);

    int columns_ = 0, rows_ = 0;
    std::vector<std::uint8_t> tiles_;
};

} // namespace myrmica::app
