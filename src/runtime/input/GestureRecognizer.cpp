/*
 * Keeps the fingers that are down in fingers_ and turns their events into gestures, queued in out_
 * until TakeGestures empties it. Down, Move and the lift of a lone finger first run Update with
 * the event's time, so a long press that is due is settled before the event changes anything. With
 * two fingers down, MoveTwo compares their midpoint and distance with what StartTwo recorded.
 * Event times and the times given to Update must come from one clock.
 */
#include "runtime/input/GestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
float Dist(Vec2 a, Vec2 b) { return (a - b).Length(); }
} // namespace

// The pointer holds only until a finger is added or erased, since both can move the elements.
GestureRecognizer::Finger* GestureRecognizer::Find(int finger) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == finger; });
    return it == fingers_.end() ? nullptr : &*it;
}

bool GestureRecognizer::IsDown(int finger) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == finger; });
}

std::vector<Gesture> GestureRecognizer::TakeGestures() {
    std::vector<Gesture> out;
    out.swap(out_);
    return out;
}

void GestureRecognizer::Handle(const PointerEvent& e) {
    switch (e.phase) {
    case PointerPhase::Down: Down(e); break;
    case PointerPhase::Move: Move(e); break;
    case PointerPhase::Up: Up(e, false); break;
    case PointerPhase::Cancel: Up(e, true); break;
    }
}

void GestureRecognizer::Update(double now) {
    if (fingers_.size() != 1) return;
    Finger& f = fingers_.front();
    // With the default 0.5 s, a finger down at 2.0 fires on the first call at 2.5 or later, and
    // longPressed keeps it from firing again.
    if (f.tapAllowed && !f.swiping && !f.longPressed && now - f.downTime >= settings_.longPressSeconds) {
        f.longPressed = true;
        f.tapAllowed = false;
        out_.push_back({Gesture::Kind::LongPress, 1, f.position, {}, 0.f, 1.f, now, f.id});
    }
}

void GestureRecognizer::Down(const PointerEvent& e) {
    if (Find(e.finger)) Up(e, true); // a second down without an up: the old press is lost
    // Must come before the new finger is added, as Update gives a long press only to a lone
    // finger.
    Update(e.time);
    fingers_.push_back({e.finger, e.position, e.position, e.position, e.time});
    if (fingers_.size() == 2) StartTwo();
    // tapAllowed gates the long press as well as the tap, so this rules out both.
    if (fingers_.size() > 1)
        for (Finger& f : fingers_) f.tapAllowed = false;
}

// Also runs when three fingers become two, so the remaining pair is judged afresh from where it
// is.
void GestureRecognizer::StartTwo() {
    twoKind_ = TwoFingerKind::Undecided;
    twoStartMid_ = twoLastMid_ = Midpoint();
    twoStartSpread_ = twoLastSpread_ = Spread();
}

Vec2 GestureRecognizer::Midpoint() const { return (fingers_[0].position + fingers_[1].position) * 0.5f; }

float GestureRecognizer::Spread() const { return Dist(fingers_[0].position, fingers_[1].position); }

void GestureRecognizer::Move(const PointerEvent& e) {
    Finger* f = Find(e.finger);
    if (!f) return;
    Update(e.time); // a finger held still long enough has long-pressed before it moves
    f->position = e.position;
    if (fingers_.size() == 2) {
        MoveTwo(e.time);
        return;
    }
    if (fingers_.size() != 1) return;
    if (!f->swiping && Dist(f->position, f->downPosition) > settings_.moveThreshold) {
        f->swiping = true;
        f->tapAllowed = false;
    }
    if (!f->swiping || f->position == f->lastSwipePosition) return;
    // The first swipe covers the whole way from the down position: down at x 100, a move to 110
    // reports nothing and one to 120 a delta of 20.
    out_.push_back({Gesture::Kind::Swipe, 1, f->position, f->position - f->lastSwipePosition, 0.f, 1.f, e.time, f->id});
    f->lastSwipePosition = f->position;
}

void GestureRecognizer::MoveTwo(double time) {
    const Vec2 mid = Midpoint();
    const float spread = Spread();
    if (twoKind_ == TwoFingerKind::Undecided) {
        const float spreadChange = std::fabs(spread - twoStartSpread_);
        const float midMove = Dist(mid, twoStartMid_);
        // With the default thresholds, a distance going from 100 to 120 while the midpoint moves
        // 10 is a pinch; had the midpoint moved 30, it would be a swipe.
        if (spreadChange > settings_.pinchThreshold && spreadChange >= midMove) twoKind_ = TwoFingerKind::Pinch;
        else if (midMove > settings_.moveThreshold) twoKind_ = TwoFingerKind::Swipe;
        else return;
    }
    if (twoKind_ == TwoFingerKind::Pinch && spread != twoLastSpread_) {
        // From 100 to 150 the ratio is 1.5; fingers that were on one point give 1 instead of a
        // division by zero.
        const float scale = twoLastSpread_ > 0.f ? spread / twoLastSpread_ : 1.f;
        out_.push_back({Gesture::Kind::Pinch, 2, mid, {}, spread - twoLastSpread_, scale, time, fingers_[0].id});
    } else if (twoKind_ == TwoFingerKind::Swipe && !(mid == twoLastMid_)) {
        out_.push_back({Gesture::Kind::Swipe, 2, mid, mid - twoLastMid_, 0.f, 1.f, time, fingers_[0].id});
    }
    // Not reached while undecided, so the first gesture reports the whole change since StartTwo.
    twoLastMid_ = mid;
    twoLastSpread_ = spread;
}

void GestureRecognizer::Up(const PointerEvent& e, bool cancelled) {
    Finger* f = Find(e.finger);
    if (!f) return;
    if (!cancelled && fingers_.size() == 1) {
        // Held past the time without an Update in between: still a long press, not a tap.
        Update(e.time);
        if (f->tapAllowed && !f->swiping && Dist(e.position, f->downPosition) <= settings_.moveThreshold)
            out_.push_back({Gesture::Kind::Tap, 1, f->downPosition, {}, 0.f, 1.f, e.time, f->id});
    }
    std::erase_if(fingers_, [&](const Finger& x) { return x.id == e.finger; });
    if (fingers_.size() == 2) StartTwo();
    if (fingers_.size() == 1) {
        // Alone again after a two-finger press: it may swipe on from here, but never taps.
        Finger& rest = fingers_.front();
        // The threshold counts from here again, which keeps the two-finger movement out of the
        // next swipe.
        rest.downPosition = rest.lastSwipePosition = rest.position;
        rest.swiping = false;
        rest.tapAllowed = false;
        rest.longPressed = true;
    }
}

} // namespace rt
