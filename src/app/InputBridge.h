#pragma once
#include <SDL.h>

#include <map>
#include <optional>

#include "runtime/Vector.h"
#include "runtime/ui/Rect.h"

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
    // `pixelRatio`: drawing pixels per window coordinate; `pixelSize`: the drawing size;
    // `game`: the part of it the game is shown in (its corner is the game's origin), all of it
    // when not given. A press outside that part is not the game's.
    void SetWindow(rt::Vec2 pixelSize, float pixelRatio, std::optional<rt::Rect> game = std::nullopt);
    // Returns true when the event was input (and went to `input`).
    bool Handle(const SDL_Event& event, rt::Input& input);
    // Cancels every held pointer (focus lost, scene replaced).
    void CancelAll(rt::Input* input);

private:
    int FingerNumber(SDL_FingerID id, bool create);
    // A point in window coordinates (`scale` drawing pixels each) in the game's pixels.
    rt::Vec2 InGame(float x, float y, rt::Vec2 scale) const { return {x * scale.x - game_.x, y * scale.y - game_.y}; }
    bool InsideGame(rt::Vec2 at) const { return at.x >= 0.f && at.y >= 0.f && at.x <= game_.width && at.y <= game_.height; }

    rt::Vec2 pixelSize_{1920.f, 1080.f};
    float pixelRatio_ = 1.f;
    rt::Rect game_{0.f, 0.f, 1920.f, 1080.f};
    bool mouseDown_ = false;
    rt::Vec2 mouseAt_;
    std::map<SDL_FingerID, int> fingers_;
    std::map<int, rt::Vec2> fingerAt_;
};

} // namespace myrmica::app
