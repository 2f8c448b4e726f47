/*
 * Feeds a gesture recognizer hand-made pointer events and times, and compares the gestures it
 * gives back. Fingers wraps one recognizer: Down, Move and Up feed it, and Kinds takes out what
 * has gathered. Time comes in as an argument, so a long press needs no real waiting. The last test
 * sends random events and keeps its own map of held fingers to compare with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "runtime/Random.h"
#include "runtime/input/GestureRecognizer.h"

namespace {

using rt::Gesture;
using rt::GestureRecognizer;
using rt::PointerPhase;
using rt::Vec2;
using Kind = Gesture::Kind;

class Fingers {
public:
    void Down(int f, Vec2 p, double t) { g.Handle({f, PointerPhase::Down, p, t}); }
    void Move(int f, Vec2 p, double t) { g.Handle({f, PointerPhase::Move, p, t}); }
    void Up(int f, Vec2 p, double t) { g.Handle({f, PointerPhase::Up, p, t}); }
    // Taking the gestures empties the recognizer, so a second call reports what came since the
    // first. The batch stays in last until the next call, so a test must call Kinds before it
    // looks at positions or deltas.
    std::vector<Kind> Kinds() {
        last = g.TakeGestures();
        std::vector<Kind> out;
        for (const auto& x : last) out.push_back(x.kind);
        return out;
    }
    GestureRecognizer g; // defaults: 16 px, 0.5 s, 12 px
    std::vector<Gesture> last;
};

TEST(GestureRecognizer, OneFingerPressesByMovementAndTime) {
    struct Case {
        const char* what;
        Vec2 moveTo;   // where the finger moves before lifting
        double upAt;   // release time
        double tickAt; // an Update while held (0: none)
        std::vector<Kind> expected;
    };
    // The wobble of (10, 8) is about 12.8 px long and stays under the 16 px threshold, while 17 px
    // to the side is past it. With no tick, the long press has to come from the times of the move
    // at 0.85 and the release at 0.9.
    const std::vector<Case> cases = {
        {"still, short", {100, 100}, 0.2, 0, {Kind::Tap}},
        {"small wobble", {110, 108}, 0.2, 0, {Kind::Tap}},
        {"just past the threshold", {117, 100}, 0.2, 0, {Kind::Swipe}},
        {"held, ticked", {100, 100}, 0.9, 0.6, {Kind::LongPress}},
        {"held, never ticked", {100, 100}, 0.9, 0, {Kind::LongPress}},
        {"ticked before the time", {100, 100}, 0.4, 0.3, {Kind::Tap}},
        {"held then dragged", {300, 100}, 0.9, 0.6, {Kind::LongPress, Kind::Swipe}},
    };
    for (const Case& c : cases) {
        Fingers f;
        f.Down(0, {100, 100}, 0.0);
        if (c.tickAt > 0) f.g.Update(c.tickAt);
        f.Move(0, c.moveTo, c.upAt - 0.05);
        f.Up(0, c.moveTo, c.upAt);
        EXPECT_EQ(f.Kinds(), c.expected) << c.what;
        EXPECT_EQ(f.g.TouchCount(), 0) << c.what;
    }
}

TEST(GestureRecognizer, LongPressIsReportedOnceWhileHeld) {
    Fingers f;
    f.Down(0, {50, 60}, 1.0);
    f.g.Update(1.4);
    EXPECT_TRUE(f.Kinds().empty());
    // At 1.4 the finger has been down for 0.4 s, too short; at 1.5 it is exactly 0.5 s, which
    // already counts. The update at 1.6 must not report it again.
    f.g.Update(1.5);
    f.g.Update(1.6);
    EXPECT_EQ(f.Kinds(), (std::vector<Kind>{Kind::LongPress}));
    EXPECT_EQ(f.last[0].position, (Vec2{50, 60}));
    EXPECT_TRUE(f.g.IsDown(0));
    f.Up(0, {50, 60}, 2.0);
    EXPECT_TRUE(f.Kinds().empty()); // and no tap
}

TEST(GestureRecognizer, SwipeDeltasAddUpToTheWholeMovement) {
    Fingers f;
    f.Down(0, {100, 100}, 0);
    f.Move(0, {110, 100}, 0.01); // below the threshold: nothing yet
    EXPECT_TRUE(f.Kinds().empty());
    f.Move(0, {130, 90}, 0.02);
    f.Move(0, {160, 70}, 0.03);
    f.Move(0, {160, 70}, 0.04); // no movement, no gesture
    f.Up(0, {160, 70}, 0.05);
    ASSERT_EQ(f.Kinds(), (std::vector<Kind>{Kind::Swipe, Kind::Swipe}));
    // The first swipe is measured from the press point, so the 10 px held back below the threshold
    // are not lost: (130, 90) - (100, 100) = (30, -10). The second runs from there to (160, 70),
    // and both add up to (60, -30).
    EXPECT_EQ(f.last[0].delta, (Vec2{30, -10}));
    EXPECT_EQ(f.last[1].delta, (Vec2{30, -20}));
    EXPECT_EQ(f.last[1].touchCount, 1);
}

TEST(GestureRecognizer, TwoFingersPinchOrSwipeTogether) {
    {
        Fingers f;
        f.Down(0, {400, 500}, 0);
        f.Down(1, {600, 500}, 0.01);
        f.Move(1, {610, 500}, 0.02); // distance change 10: undecided
        EXPECT_TRUE(f.Kinds().empty());
        f.Move(1, {650, 500}, 0.03); // 250 apart: a pinch
        f.Move(0, {350, 500}, 0.04); // 300 apart
        ASSERT_EQ(f.Kinds(), (std::vector<Kind>{Kind::Pinch, Kind::Pinch}));
        // The first pinch counts from the 200 px at the start, not from the undecided 210: 250 -
        // 200 = 50 and 250 / 200 = 1.25. The next goes from 250 to 300, again 50, but with a scale
        // of 1.2.
        EXPECT_FLOAT_EQ(f.last[0].pinchDelta, 50);
        EXPECT_FLOAT_EQ(f.last[0].pinchScale, 1.25f);
        EXPECT_FLOAT_EQ(f.last[1].pinchDelta, 50);
        EXPECT_FLOAT_EQ(f.last[1].pinchScale, 1.2f);
        EXPECT_EQ(f.last[1].touchCount, 2);
        EXPECT_EQ(f.last[1].position, (Vec2{500, 500}));
        // Fingers moving together after the pinch stay a pinch (no swipe), and lifting gives no tap.
        f.Move(0, {300, 500}, 0.05);
        f.Up(1, {650, 500}, 0.06);
        f.Up(0, {300, 500}, 0.07);
        EXPECT_EQ(f.Kinds(), (std::vector<Kind>{Kind::Pinch}));
        EXPECT_FLOAT_EQ(f.last[0].pinchDelta, 50);
    }
    {
        Fingers f;
        f.Down(0, {400, 500}, 0);
        f.Down(1, {600, 500}, 0);
        // With one finger moved, the distance grows from 200 to about 202, too little for a pinch,
        // and the middle has moved 15 px, too little for a swipe. The second finger's move decides
        // it.
        f.Move(0, {400, 530}, 0.01);
        f.Move(1, {600, 530}, 0.02); // both down by 30: a two-finger swipe
        f.Move(0, {400, 560}, 0.03);
        ASSERT_EQ(f.Kinds(), (std::vector<Kind>{Kind::Swipe, Kind::Swipe}));
        EXPECT_EQ(f.last[0].touchCount, 2);
        EXPECT_EQ(f.last[0].delta, (Vec2{0, 30}));
        // The delta is that of the middle between the fingers: finger 0 went down by 30 alone, so
        // the middle moved by 15.
        EXPECT_EQ(f.last[1].delta, (Vec2{0, 15}));
        // One finger lifts: the other swipes on by itself, without a jump, and never taps.
        f.Up(0, {400, 560}, 0.04);
        // The remaining finger counts from 530, where it stood when the other lifted. At 540 it is
        // 10 px away, below the threshold; at 500 it is 30 px above its start, which gives the (0,
        // -30).
        f.Move(1, {600, 540}, 0.05);
        f.Move(1, {600, 500}, 0.06);
        f.Up(1, {600, 500}, 0.07);
        ASSERT_EQ(f.Kinds(), (std::vector<Kind>{Kind::Swipe}));
        EXPECT_EQ(f.last[0].touchCount, 1);
        EXPECT_EQ(f.last[0].delta, (Vec2{0, -30}));
    }
    {
        // A short two-finger touch is no tap, and a third finger adds nothing.
        Fingers f;
        f.Down(0, {400, 500}, 0);
        f.Down(1, {600, 500}, 0.01);
        f.Down(2, {800, 500}, 0.02);
        f.Move(2, {900, 600}, 0.03);
        EXPECT_EQ(f.g.TouchCount(), 3);
        f.Up(2, {900, 600}, 0.04);
        f.Up(1, {600, 500}, 0.05);
        f.Up(0, {400, 500}, 0.06);
        // Long past the press time, but with no finger down there is nothing left to become a long
        // press.
        f.g.Update(5);
        EXPECT_TRUE(f.Kinds().empty());
    }
}

TEST(GestureRecognizer, LostAndRepeatedEventsAreHarmless) {
    Fingers f;
    f.Move(4, {1, 1}, 0); // never went down
    f.Up(4, {1, 1}, 0);
    f.Down(0, {10, 10}, 0);
    // Taken as a move, this jump of 490 px would be a swipe. It starts a new press instead, which
    // the Cancel then ends without a tap.
    f.Down(0, {500, 10}, 0.1); // the up was lost: a fresh press
    f.g.Handle({0, PointerPhase::Cancel, {500, 10}, 0.2});
    EXPECT_TRUE(f.Kinds().empty());
    EXPECT_EQ(f.g.TouchCount(), 0);
}

// Random finger sequences: nothing crashes, the finger count matches the fingers held, a
// long-pressed press never also taps, and every gesture carries sane numbers.
TEST(GestureRecognizer, RandomSequencesKeepAConsistentState) {
    rt::Random random(7);
    for (int round = 0; round < 200; ++round) {
        GestureRecognizer g;
        std::map<int, Vec2> held;
        std::map<int, bool> longPressed;
        double t = 0;
        for (int step = 0; step < 200; ++step) {
            // Steps of up to 0.3 s let some presses pass the 0.5 s of a long press and others end
            // before it.
            t += random.Range(0.f, 0.3f);
            const int finger = random.Range(0, 4);
            const Vec2 p{random.Range(0.f, 1920.f), random.Range(0.f, 1080.f)};
            const int what = random.Range(0, 5);
            if (what == 0) {
                g.Handle({finger, PointerPhase::Down, p, t});
                // A Down for a finger already held replaces its position and leaves the count as
                // it was, as the recognizer must do too.
                held[finger] = p;
            } else if (what == 1) {
                g.Handle({finger, PointerPhase::Up, p, t});
                held.erase(finger);
            } else if (what == 2) {
                g.Handle({finger, PointerPhase::Cancel, p, t});
                held.erase(finger);
            } else if (what == 3) {
                g.Update(t);
            } else {
                // A held finger moves at most 30 px along an axis, so some moves stay below the
                // thresholds. A move of a finger that is not held must not add it to the count.
                const Vec2 q = held.count(finger) ? held[finger] + Vec2{random.Range(-30.f, 30.f), random.Range(-30.f, 30.f)} : p;
                g.Handle({finger, PointerPhase::Move, q, t});
                if (held.count(finger)) held[finger] = q;
            }
            ASSERT_EQ(g.TouchCount(), static_cast<int>(held.size()));
            for (const Gesture& x : g.TakeGestures()) {
                ASSERT_TRUE(std::isfinite(x.position.x) && std::isfinite(x.position.y));
                ASSERT_TRUE(std::isfinite(x.pinchDelta) && std::isfinite(x.pinchScale));
                ASSERT_GE(x.pinchScale, 0.f);
                if (x.kind == Kind::LongPress) longPressed[x.finger] = true;
                if (x.kind == Kind::Tap) {
                    ASSERT_FALSE(longPressed[x.finger]);
                }
                ASSERT_TRUE(x.touchCount == 1 || x.touchCount == 2);
            }
            // Cleared after this step's gestures have been looked at: a long press still reported
            // for the press that a repeated Down replaces must not be held against the new one.
            if (what == 0) longPressed[finger] = false;
        }
    }
}

} // namespace
