/*
 * Posts pointer, wheel and key events to a scene's Input and checks what polling components and
 * listeners get from them. Listeners hear an event as it is posted, while the polled state takes
 * it in at the next Scene::Tick. Poller notes that state at its Update, so a test can run several
 * ticks first and compare the frames afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/Scene.h"
#include "runtime/input/Input.h"

namespace {

using rt::Gesture;
using rt::Input;
using rt::Key;
using rt::PointerPhase;
using rt::Vec2;

// What a camera controller does: polls the frame's pointer state in its Update.
class Poller : public rt::Component {
public:
    struct Frame {
        bool wentDown, held, wentUp;
        int touches;
        Vec2 delta;
        std::size_t gestures;
        Vec2 wheel;
        float horizontal;
    };
    std::vector<Frame> frames;

protected:
    void Update() override {
        Input& in = Input::Of(scene());
        const auto& touches = in.touches();
        // With no finger down there is no touches[0] to read, so the delta is noted as zero.
        frames.push_back({in.PointerWentDown(), in.PointerHeld(), in.PointerWentUp(), in.TouchCount(),
                          touches.empty() ? Vec2{} : touches[0].delta, in.FrameGestures().size(), in.WheelDelta(), in.HorizontalAxis()});
    }
};

TEST(Input, EventsBetweenTicksBelongToTheNextFrame) {
    rt::Scene scene;
    Input& in = Input::Of(scene);
    EXPECT_EQ(&Input::Of(scene), &in);
    EXPECT_EQ(scene.Find("EventSystem"), &in.gameObject());
    auto& poller = scene.CreateObject("Camera").AddComponent<Poller>();
    // This tick fills frames[0] before anything is posted, so the first events show up in f[1].
    scene.Tick(0.016f); // Start

    in.PostPointer(0, PointerPhase::Down, {100, 100});
    in.PostWheel({0, 1}, {});
    in.PostWheel({0, 2}, {});
    in.PostKey(Key::Right, true);
    scene.Tick(0.016f);
    in.PostPointer(0, PointerPhase::Move, {110, 100});
    in.PostPointer(0, PointerPhase::Move, {140, 90});
    scene.Tick(0.016f);
    scene.Tick(0.016f); // nothing posted
    in.PostPointer(0, PointerPhase::Up, {140, 90});
    in.PostKey(Key::Right, false);
    scene.Tick(0.016f);

    const auto& f = poller.frames;
    ASSERT_EQ(f.size(), 5u);
    EXPECT_TRUE(f[1].wentDown && f[1].held && !f[1].wentUp);
    EXPECT_EQ(f[1].touches, 1);
    EXPECT_EQ(f[1].delta, (Vec2{}));
    // Wheel steps posted between two ticks add up, 1 + 2 = 3, and are gone again in the frame
    // after.
    EXPECT_EQ(f[1].wheel, (Vec2{0, 3}));
    EXPECT_EQ(f[1].horizontal, 1.f);
    EXPECT_FALSE(f[2].wentDown);
    EXPECT_EQ(f[2].delta, (Vec2{40, -10})); // both moves of the frame
    EXPECT_EQ(f[2].gestures, 1u);           // the swipe (the first move was below the threshold)
    EXPECT_EQ(f[2].wheel, (Vec2{}));
    EXPECT_EQ(f[3].delta, (Vec2{}));
    EXPECT_EQ(f[3].gestures, 0u);
    EXPECT_TRUE(f[4].wentUp && !f[4].held);
    EXPECT_EQ(f[4].touches, 0);
    EXPECT_EQ(f[4].horizontal, 0.f);
    // The last position can still be read after the finger has lifted.
    EXPECT_EQ(in.PointerPosition(0), (Vec2{140, 90}));
}

TEST(Input, LongPressComesFromTheSceneClock) {
    rt::Scene scene;
    Input& in = Input::Of(scene);
    std::vector<Gesture::Kind> seen;
    auto& owner = scene.CreateObject("Listener").AddComponent<Poller>();
    in.onGesture.AddListener(owner, [&](const Gesture& g) { seen.push_back(g.kind); });
    in.PostPointer(0, PointerPhase::Down, {500, 500});
    // The 40 ticks make about 0.67 s of scene time. No event is posted while they run, so the long
    // press has to come from the ticks themselves.
    for (int i = 0; i < 40; ++i) scene.Tick(1.f / 60);
    in.PostPointer(0, PointerPhase::Up, {500, 500});
    EXPECT_EQ(seen, (std::vector<Gesture::Kind>{Gesture::Kind::LongPress}));
    // The poller sees it on the frame after the hub's update found it, once.
    std::size_t frames = 0;
    // No tick follows the Up, so the frames cover just the time the finger was held.
    for (const auto& f : owner.frames) frames += f.gestures;
    EXPECT_EQ(frames, 1u);
}

TEST(Input, ListenersDieWithTheirOwners) {
    rt::Scene scene;
    Input& in = Input::Of(scene);
    int keys = 0, wheels = 0, free = 0;
    auto& a = scene.CreateObject("A");
    auto& owner = a.AddComponent<Poller>();
    in.onKey.AddListener(owner, [&](Key, bool) { ++keys; });
    in.onWheel.AddListener(owner, [&](Vec2) { ++wheels; });
    const auto id = in.onWheel.AddListener([&](Vec2) { ++free; });
    in.PostKey(Key::Escape, true);
    in.PostWheel({0, 1}, {});
    // From here on the owned listeners stay silent, although no tick has run yet. The one without
    // an owner goes on, and hears three wheel events: before the Destroy, after it, and after the
    // tick.
    scene.Destroy(&a); // dead at once, freed at the end of the frame
    in.PostKey(Key::Escape, false);
    in.PostWheel({0, 1}, {});
    scene.Tick(0.016f);
    in.PostWheel({0, 1}, {});
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(wheels, 1);
    EXPECT_EQ(free, 3);
    // After the tick the dead owner's listener is no longer counted either.
    EXPECT_EQ(in.onWheel.ListenerCount(), 1u);
    in.onWheel.RemoveListener(id);
    in.PostWheel({0, 1}, {});
    EXPECT_EQ(free, 3);
}

TEST(Input, ASecondDownWithoutAnUpStartsAFreshPress) {
    rt::Scene scene;
    Input& in = Input::Of(scene);
    std::vector<Gesture::Kind> seen;
    in.onGesture.AddListener([&](const Gesture& g) { seen.push_back(g.kind); });
    in.PostPointer(0, PointerPhase::Down, {10, 10});
    // Read as a move of 890 px, this would end in a swipe. As a fresh press it ends in the one tap
    // expected below.
    in.PostPointer(0, PointerPhase::Down, {900, 10});
    in.PostPointer(0, PointerPhase::Up, {900, 10});
    in.PostPointer(0, PointerPhase::Up, {900, 10}); // a stray up
    in.PostPointer(1, PointerPhase::Move, {5, 5});  // hovering
    EXPECT_EQ(seen, (std::vector<Gesture::Kind>{Gesture::Kind::Tap}));
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST(Input, AnythingHeldWhileAFingerOrAKeyIsDown) {
    rt::Scene scene;
    Input& in = Input::Of(scene);
    scene.Tick(0.016f);
    EXPECT_FALSE(in.AnythingHeld());
    in.PostPointer(1, PointerPhase::Down, {100, 100});
    in.PostKey(Key::Left, true);
    scene.Tick(0.016f);
    EXPECT_TRUE(in.AnythingHeld());
    // The finger and the key are let go one after the other, with a tick between, to show that a
    // key alone still counts as held.
    in.PostPointer(1, PointerPhase::Up, {100, 100});
    scene.Tick(0.016f);
    EXPECT_TRUE(in.AnythingHeld()); // the key still
    in.PostKey(Key::Left, false);
    scene.Tick(0.016f);
    EXPECT_FALSE(in.AnythingHeld());
}

} // namespace
