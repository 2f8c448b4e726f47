#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/input/Gesture.h"
#include "runtime/input/GestureRecognizer.h"
#include "runtime/input/Key.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/ui/Signal.h"

namespace rt {

class Scene;

// The scene's input hub. The front end (or the headless driver) posts what the player does:
// pointers in window pixels (the mouse is finger 0), the wheel, keys and the window size. A
// pointer that goes down on the UI (the scene's UIEventSystem) belongs to the UI until it
// lifts; the others feed the gesture recogniser. A wheel turn over a scroll view scrolls it
// and goes no further. Game code either subscribes (listeners
// keyed to their component's life) or polls the state of the current frame.
//
// Frames: events posted between two scene ticks belong to the frame of the next tick, so a
// component's Update sees "went down this frame" exactly once. Times are the scene clock.
// One per scene, on the object "EventSystem" together with the UIEventSystem; Of() creates
// both when the scene has none yet.
class Input : public Component {
public:
    struct Touch {
        int finger;
        Vec2 position;
        Vec2 delta;     // movement during the current frame
        bool takenByUI; // went down on the UI, which handles it
    };

    static Input& Of(Scene& scene);

    // --- posted by the front end or the driver ---
    void SetScreenSize(Vec2 pixels);
    void PostPointer(int finger, PointerPhase phase, Vec2 screenPoint);
    // A wheel turn with the mouse at `screenPoint`; notches, y positive away from the user.
    void PostWheel(Vec2 delta, Vec2 screenPoint);
    void PostKey(Key key, bool down);
    // The mouse moved to the point, or (nullptr) left the window: for the UI's hover look,
    // settled at the next update.
    void PostHover(const Vec2* screenPoint);

    // --- subscriptions ---
    Signal<const Gesture&> onGesture;
    Signal<Vec2> onWheel;
    Signal<Key, bool> onKey; // key, pressed (true) or released

    // --- state of the current frame ---
    Vec2 screenSize() const { return screenSize_; }
    int TouchCount() const;
    // Every finger down now, in the order they went down.
    const std::vector<Touch>& touches() const;
    bool PointerHeld(int finger = 0) const;
    bool PointerWentDown(int finger = 0) const;
    bool PointerWentUp(int finger = 0) const;
    // The finger's current (or last) position.
    Vec2 PointerPosition(int finger = 0) const;
    // Whether a UI raycast target lies under the finger's current position.
    bool IsPointerOverUI(int finger = 0) const;
    bool IsScreenPointOverUI(Vec2 screenPoint) const;
    // Whether the finger is down and went down on the UI (so it makes no gestures).
    bool IsPointerTakenByUI(int finger = 0) const;
    Vec2 WheelDelta() const;
    // Where the mouse was at the last wheel turn.
    Vec2 WheelPosition() const { return wheelAt_; }
    bool KeyHeld(Key key) const;
    // Whether any finger, mouse button or key is down: what is held may act without an event
    // (a long press, a button counting on, a key moving the view).
    bool AnythingHeld() const;
    bool KeyWentDown(Key key) const;
    // -1, 0 or 1 from the arrow keys held.
    float HorizontalAxis() const;
    float VerticalAxis() const;
    // Gestures of the current frame, in order (also sent to onGesture as they happen).
    const std::vector<Gesture>& FrameGestures() const;

    GestureRecognizer& recognizer() { return recognizer_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Tells the UI where the mouse hovers now.
    void ApplyHover();

    struct FingerState {
        int finger;
        Vec2 position;
        Vec2 frameStart; // position at the start of the frame stamp
        std::int64_t stamp = -1;
        std::int64_t downStamp = -1;
        std::int64_t upStamp = -1;
        bool held = false;
        bool overUI = false;
    };
    struct KeyState {
        bool held = false;
        std::int64_t downStamp = -1;
    };
    std::int64_t PostStamp() const;
    std::int64_t Now() const;
    FingerState& State(int finger);
    const FingerState* FindState(int finger) const;
    // Hands new gestures to the frame list and to the listeners.
    void Publish();

    GestureRecognizer recognizer_;
    Vec2 screenSize_{1920.f, 1080.f};
    std::vector<FingerState> fingers_;
    mutable std::vector<Touch> touches_;
    KeyState keys_[8];
    Vec2 wheel_;
    Vec2 wheelAt_;
    std::optional<Vec2> hoverAt_;
    bool hoverPosted_ = false;
    std::int64_t wheelStamp_ = -1;
    std::vector<Gesture> gestures_;
    std::vector<Gesture> noGestures_;
    std::int64_t gestureStamp_ = -1;
};

} // namespace rt
