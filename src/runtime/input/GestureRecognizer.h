#pragma once
#include <vector>

#include "runtime/input/Gesture.h"
#include "runtime/input/PointerEvent.h"

namespace rt {

// Turns pointer events into gestures. Pure and deterministic: times come with the events and
// with Update, which fires a long press when nothing moves.
//
// A press of one finger is a tap if it is released before the long-press time and never moved
// more than moveThreshold from where it went down; past the threshold it becomes a swipe and
// reports every move. While two fingers are down, their first movement past the threshold
// decides the press: a change of their distance makes it a pinch, a common movement a
// two-finger swipe; it stays that kind until a finger lifts. A finger that was part of a
// two-finger press never taps or long-presses, but may swipe on when it is alone again.
// Fingers beyond the second are tracked and produce no gesture.
class GestureRecognizer {
public:
    struct Settings {
        float moveThreshold = 16.f; // pixels
        double longPressSeconds = 0.5;
        float pinchThreshold = 12.f; // pixels of distance change
    };

    GestureRecognizer() = default;
    explicit GestureRecognizer(Settings s) : settings_(s) {}

    void Handle(const PointerEvent& event);
    // Time passing with no event (fires long presses).
    void Update(double now);
    // Gestures recognised since the previous call, in order.
    std::vector<Gesture> TakeGestures();

    int TouchCount() const { return static_cast<int>(fingers_.size()); }
    bool IsDown(int finger) const;
    const Settings& settings() const { return settings_; }

private:
    enum class TwoFingerKind { Undecided, Pinch, Swipe };
    struct Finger {
        int id;
        Vec2 downPosition;
        Vec2 position;
        Vec2 lastSwipePosition;
        double downTime;
        bool swiping = false;
        bool longPressed = false;
        bool tapAllowed = true;
    };

    Finger* Find(int finger);
    void Down(const PointerEvent& e);
    void Move(const PointerEvent& e);
    void Up(const PointerEvent& e, bool cancelled);
    void MoveTwo(double time);
    void StartTwo();
    Vec2 Midpoint() const;
    float Spread() const;

    Settings settings_;
    std::vector<Finger> fingers_; // in the order they went down
    std::vector<Gesture> out_;
    TwoFingerKind twoKind_ = TwoFingerKind::Undecided;
    Vec2 twoStartMid_;
    float twoStartSpread_ = 0.f;
    Vec2 twoLastMid_;
    float twoLastSpread_ = 0.f;
};

} // namespace rt
