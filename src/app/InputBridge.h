#pragma once
#include <SDL.h>

#include <map>

#include "runtime/Vector.h"

namespace rt {
class Input;
}

namespace myrmica::app {

// Hands SDL's input events to the scene's input hub in drawing pixels. Fingers are tracked
// directly (SDL makes no mouse events from touches then); the left mouse button is finger
// 0, each touch gets the smallest free number from 1 on. The wheel, the arrow keys, Escape,
// Enter, Space and the back key go through as they are. A window that loses the focus
// cancels whatever is held, so no press stays stuck.
class InputBridge {
public:
    // `pixelRatio`: drawing pixels per window coordinate; `pixelSize`: the drawing size.
    void SetWindow(rt::Vec2 pixelSize, float pixelRatio);
    // Returns true when the event was input (and went to `input`).
    bool Handle(const SDL_Event& event, rt::Input& input);
    // Cancels every held pointer (focus lost, scene replaced).
    void CancelAll(rt::Input* input);

private:
    int FingerNumber(SDL_FingerID id, bool create);

    rt::Vec2 pixelSize_{1920.f, 1080.f};
    float pixelRatio_ = 1.f;
    bool mouseDown_ = false;
    rt::Vec2 mouseAt_;
    std::map<SDL_FingerID, int> fingers_;
    std::map<int, rt::Vec2> fingerAt_;
};

} // namespace myrmica::app
