#include <gtest/gtest.h>

#include <vector>

#include "app/InputBridge.h"
#include "runtime/Scene.h"
#include "runtime/input/Input.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"

namespace {

using myrmica::app::InputBridge;

class InputBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        bridge.SetWindow({2560.f, 1440.f}, 2.f); // a double-density 1280 x 720 window
        input.SetScreenSize({2560.f, 1440.f});
    }
    SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    void Frame() { scene.Tick(1.f / 60.f); }

    rt::Scene scene;
    rt::Input& input = rt::Input::Of(scene);
    InputBridge bridge;
};

TEST_F(InputBridgeTest, MouseIsFingerZeroInDrawingPixels) {
    EXPECT_TRUE(bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50), input));
    EXPECT_TRUE(bridge.Handle(Mouse(SDL_MOUSEMOTION, 110, 60), input));
    Frame();
    EXPECT_TRUE(input.PointerHeld(0));
    EXPECT_EQ(input.PointerPosition(0), (rt::Vec2{220.f, 120.f}));
    EXPECT_TRUE(bridge.Handle(Mouse(SDL_MOUSEBUTTONUP, 110, 60), input));
    Frame();
    EXPECT_FALSE(input.PointerHeld(0));
    // Moving without a button held is no input, and a release never pressed is ignored.
    EXPECT_FALSE(bridge.Handle(Mouse(SDL_MOUSEMOTION, 5, 5), input));
    EXPECT_FALSE(bridge.Handle(Mouse(SDL_MOUSEBUTTONUP, 5, 5), input));
}

// The mouse wanders with no button held, then clicks far from there: one tap where it
// clicked, and no swipe from where it had been.
TEST_F(InputBridgeTest, AClickAfterTheMouseWanderedIsATapWithoutASwipe) {
    std::vector<rt::Gesture> seen;
    input.onGesture.AddListener([&seen](const rt::Gesture& g) { seen.push_back(g); });
    bridge.Handle(Mouse(SDL_MOUSEMOTION, 10, 10), input);
    Frame();
    bridge.Handle(Mouse(SDL_MOUSEMOTION, 300, 200), input);
    bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 300, 200), input);
    Frame();
    bridge.Handle(Mouse(SDL_MOUSEBUTTONUP, 301, 200), input);
    Frame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, rt::Gesture::Kind::Tap);
    EXPECT_EQ(seen[0].position, (rt::Vec2{600.f, 400.f}));
}

// A mouse moving with no button held lights up the button under it, until it leaves the window.
TEST_F(InputBridgeTest, TheMouseHoversOverButtonsUntilItLeavesTheWindow) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<rt::Canvas>();
    auto& box = scene.CreateObject("Button", &canvas);
    box.AddComponent<rt::RectTransform>().SetFixed({0, 0}, {0.f, 0.f}, {300.f, 300.f}, {0, 0});
    box.AddComponent<rt::Image>();
    const auto& button = box.AddComponent<rt::Button>();
    bridge.Handle(Mouse(SDL_MOUSEMOTION, 100, 100), input); // canvas (150, 150)
    Frame();
    EXPECT_TRUE(button.hovered());
    bridge.Handle(Mouse(SDL_MOUSEMOTION, 600, 100), input);
    Frame();
    EXPECT_FALSE(button.hovered());
    // Many moves in one frame: where the mouse ended up counts.
    bridge.Handle(Mouse(SDL_MOUSEMOTION, 700, 100), input);
    bridge.Handle(Mouse(SDL_MOUSEMOTION, 100, 100), input);
    Frame();
    EXPECT_TRUE(button.hovered());
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    bridge.Handle(leave, input);
    Frame();
    EXPECT_FALSE(button.hovered());
}

TEST_F(InputBridgeTest, IgnoresTheMouseSdlMakesFromTouches) {
    EXPECT_FALSE(bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID), input));
    Frame();
    EXPECT_FALSE(input.PointerHeld(0));
}

TEST_F(InputBridgeTest, FingersGetTheSmallestFreeNumberAndAreCancelledOnFocusLoss) {
    bridge.Handle(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f), input);
    bridge.Handle(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f), input);
    Frame();
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.PointerPosition(1), (rt::Vec2{1280.f, 720.f}));
    EXPECT_EQ(input.PointerPosition(2), (rt::Vec2{640.f, 1080.f}));
    bridge.Handle(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f), input);
    bridge.Handle(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f), input); // takes the freed number 1
    Frame();
    EXPECT_TRUE(input.PointerHeld(1));
    EXPECT_EQ(input.PointerPosition(1), (rt::Vec2{256.f, 144.f}));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    bridge.Handle(focus, input);
    Frame();
    EXPECT_EQ(input.TouchCount(), 0);
    // A finger the bridge no longer knows is not input.
    EXPECT_FALSE(bridge.Handle(Finger(SDL_FINGERMOTION, 77, 0.3f, 0.3f), input));
}

// A tall window shows the game in a band across its middle: presses there reach the game in
// its own pixels, from the band's corner; presses on the band's surround are not the game's.
TEST_F(InputBridgeTest, AGameShownInAPartOfTheWindowGetsItsOwnPixelsAndOnlyItsPresses) {
    bridge.SetWindow({1080.f, 1920.f}, 1.f, rt::Rect{0.f, 656.f, 1080.f, 608.f});
    input.SetScreenSize({1080.f, 608.f});
    EXPECT_FALSE(bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 540, 300), input)) << "above the game";
    EXPECT_FALSE(bridge.Handle(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.9f), input)) << "below the game";
    EXPECT_FALSE(bridge.Handle(Finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f), input)) << "a finger that never came down";
    Frame();
    EXPECT_FALSE(input.PointerHeld(0));
    EXPECT_EQ(input.TouchCount(), 0);

    EXPECT_TRUE(bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 540, 700), input));
    EXPECT_TRUE(bridge.Handle(Finger(SDL_FINGERDOWN, 4, 0.25f, 0.5f), input));
    Frame();
    EXPECT_EQ(input.PointerPosition(0), (rt::Vec2{540.f, 44.f}));
    EXPECT_EQ(input.PointerPosition(1), (rt::Vec2{270.f, 304.f}));
    // Once pressed inside, a drag may leave the game and still ends there.
    EXPECT_TRUE(bridge.Handle(Mouse(SDL_MOUSEMOTION, 540, 200), input));
    EXPECT_TRUE(bridge.Handle(Mouse(SDL_MOUSEBUTTONUP, 540, 200), input));
    Frame();
    EXPECT_FALSE(input.PointerHeld(0));
}

TEST_F(InputBridgeTest, KeysWithoutRepeatsAndTheWheel) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_TRUE(bridge.Handle(key, input));
    key.key.repeat = 1;
    EXPECT_FALSE(bridge.Handle(key, input));
    key.key.keysym.sym = SDLK_F5;
    key.key.repeat = 0;
    EXPECT_FALSE(bridge.Handle(key, input));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.mouseX = 300;
    wheel.wheel.mouseY = 200;
    EXPECT_TRUE(bridge.Handle(wheel, input));
    Frame();
    EXPECT_TRUE(input.KeyWentDown(rt::Key::Escape));
    EXPECT_EQ(input.WheelDelta(), (rt::Vec2{0.f, -1.5f}));
    EXPECT_EQ(input.WheelPosition(), (rt::Vec2{600.f, 400.f})); // where the mouse is, in drawing pixels
}

} // namespace
