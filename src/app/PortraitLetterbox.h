#pragma once
#include "app/DrawList.h"
#include "runtime/Vector.h"
#include "runtime/ui/Rect.h"

namespace rt {
class Localization;
}

namespace myrmica::app {

// Our screens are laid out for landscape. A window taller than wide shows the game as on a
// landscape screen across its width, in the middle, and the bands above and below ask the
// player to turn the device: laid out for the tall window itself, the screens would leave
// their pictures floating and cut the nest off.
class PortraitLetterbox {
public:
    // The part of a window of this size (drawing pixels) that the game takes as its screen:
    // all of it, unless the window is taller than wide.
    static rt::Rect GameArea(rt::Vec2 window);
    // Moves a frame made for the game area into place and paints the bands around it, with the
    // words in the texts' current language; a frame for the whole window stays as it is.
    static void Frame(DrawList& frame, rt::Vec2 window, const rt::Localization& texts);
};

} // namespace myrmica::app
