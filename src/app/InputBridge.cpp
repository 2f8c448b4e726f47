/*
 * Translates SDL events into pointer, hover, wheel and key posts, with positions measured from the
 * game's corner. SetWindow supplies the scales and the game area, and has to be called again when
 * these change, since Handle relies on them for each position. Handle keeps track of which
 * pointers are down, so that a press begun inside the game is followed to its release even outside
 * it. CancelAll ends whatever is held and forgets it.
 */
#include "app/InputBridge.h"

#include <optional>

#include "runtime/input/Input.h"

namespace myrmica::app {

namespace {

std::optional<rt::Key> KeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_LEFT: return rt::Key::Left;
    case SDLK_RIGHT: return rt::Key::Right;
    case SDLK_UP: return rt::Key::Up;
    case SDLK_DOWN: return rt::Key::Down;
    case SDLK_ESCAPE: return rt::Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return rt::Key::Enter;
    case SDLK_SPACE: return rt::Key::Space;
    case SDLK_AC_BACK: return rt::Key::Back;
    default: return std::nullopt;
    }
}

} // namespace

void InputBridge::SetWindow(rt::Vec2 pixelSize, float pixelRatio, std::optional<rt::Rect> game) {
    pixelSize_ = pixelSize;
    // A ratio of zero or less would put every mouse position on one point or mirror it, so 1 is
    // used.
    pixelRatio_ = pixelRatio > 0.f ? pixelRatio : 1.f;
    game_ = game.value_or(rt::Rect{0.f, 0.f, pixelSize.x, pixelSize.y});
}

int InputBridge::FingerNumber(SDL_FingerID id, bool create) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // With fingers 1 and 3 down, a new one gets 2. Number 0 is left out because the mouse uses it.
    int number = 1;
    while (fingerAt_.count(number)) ++number;
    fingers_[id] = number;
    // Takes the number at once; Handle then fills in the real position.
    fingerAt_[number] = {};
    return number;
}

bool InputBridge::Handle(const SDL_Event& e, rt::Input& input) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL can also report a touch as a mouse event; taking both would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (down == mouseDown_) return false; // a release we never saw go down, or the reverse
        const rt::Vec2 at = InGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y), {pixelRatio_, pixelRatio_});
        // A press outside leaves mouseDown_ false, so its release is dropped by the test above. A
        // release is accepted anywhere, or a drag ending outside would never finish.
        if (down && !InsideGame(at)) return false;
        mouseDown_ = down;
        mouseAt_ = at;
        input.PostPointer(0, down ? rt::PointerPhase::Down : rt::PointerPhase::Up, mouseAt_);
        return true;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        mouseAt_ = InGame(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), {pixelRatio_, pixelRatio_});
        if (mouseDown_) input.PostPointer(0, rt::PointerPhase::Move, mouseAt_);
        else input.PostHover(&mouseAt_);
        return mouseDown_;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
        // A flipped wheel reports its values with the opposite sign; this turns them back.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        const rt::Vec2 at = InGame(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY), {pixelRatio_, pixelRatio_});
        if (!InsideGame(at)) return false;
        input.PostWheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip}, at);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Touch positions are fractions of the window, not window coordinates: 0.5 across a 1920
        // pixel drawing is 960, before the game's corner is taken off.
        const rt::Vec2 at = InGame(e.tfinger.x, e.tfinger.y, pixelSize_);
        // Only a press inside the game gets a new number. Moves and releases of a finger that
        // began outside find none and are ignored.
        const int number = FingerNumber(e.tfinger.fingerId, e.type == SDL_FINGERDOWN && InsideGame(at));
        if (number < 0) return false;
        fingerAt_[number] = at;
        const rt::PointerPhase phase = e.type == SDL_FINGERDOWN ? rt::PointerPhase::Down
                                       : e.type == SDL_FINGERUP ? rt::PointerPhase::Up
                                                                : rt::PointerPhase::Move;
        input.PostPointer(number, phase, at);
        if (phase == rt::PointerPhase::Up) {
            // Both maps must drop the finger together, or its number would stay taken.
            fingers_.erase(e.tfinger.fingerId);
            fingerAt_.erase(number);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.key.repeat) return false;
        const auto key = KeyOf(e.key.keysym.sym);
        if (!key) return false;
        input.PostKey(*key, e.type == SDL_KEYDOWN);
        return true;
    }
    case SDL_WINDOWEVENT:
        // The cancel goes out here, yet the result stays false: a window event does not count as
        // input.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll(&input);
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) input.PostHover(nullptr);
        return false;
    default: return false;
    }
}

// With a null input the state is cleared and nothing is posted. A release arriving afterwards
// finds no held pointer and is ignored, so no pointer ends twice.
void InputBridge::CancelAll(rt::Input* input) {
    if (input) {
        if (mouseDown_) input->PostPointer(0, rt::PointerPhase::Cancel, mouseAt_);
        for (const auto& [number, at] : fingerAt_) input->PostPointer(number, rt::PointerPhase::Cancel, at);
    }
    mouseDown_ = false;
    fingers_.clear();
    fingerAt_.clear();
}

} // namespace myrmica::app
