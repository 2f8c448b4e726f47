#pragma once
#include "runtime/Vector.h"

namespace myrmica::Constants {

// Outline colours of the map tiles.
struct GameColors {
    static constexpr rt::Color FreezingTile{0.576f, 0.71f, 0.812f, 1.f};
    static constexpr rt::Color OutpostTile{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
    static constexpr rt::Color AntColor{0.43137f, 0.41961f, 0.48627f, 1.f};
    static constexpr rt::Color DefaultBorderColor{0.941f, 0.78f, 0.435f, 0.f};
    static constexpr rt::Color Activetile{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
    static constexpr rt::Color SelectedTile{1.f, 0.f, 0.f, 1.f};
    // Orders under way use the plain yellow of an active tile; an open pop-up marks its tile red.
    static constexpr rt::Color Yellow = Activetile;
    static constexpr rt::Color Red = SelectedTile;
};

} // namespace myrmica::Constants
