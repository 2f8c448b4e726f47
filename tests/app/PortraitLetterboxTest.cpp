// A tall window shows the landscape game in a band across its middle, with the surround asking
// the player to turn the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "app/DrawList.h"
#include "app/PortraitLetterbox.h"
#include "runtime/Localization.h"

namespace {

using myrmica::app::DrawList;
using myrmica::app::PortraitLetterbox;

// A band is as wide as the window and 9/16 as high, in whole pixels. For 1080 x 1920 that is
// 607.5, so 608, starting at (1920 - 608) / 2 = 656; for 412 x 915 it is 231.75, so 232, starting
// at 341.5, so 342. Wide and square windows are given to the game whole.
TEST(PortraitLetterbox, OnlyATallWindowShowsTheGameInABandOfTheLandscapeShape) {
    const struct {
        rt::Vec2 window;
        rt::Rect game;
    } cases[] = {
        {{1280.f, 720.f}, {0.f, 0.f, 1280.f, 720.f}},   {{2340.f, 1080.f}, {0.f, 0.f, 2340.f, 1080.f}},
        {{1024.f, 1024.f}, {0.f, 0.f, 1024.f, 1024.f}}, {{1080.f, 1920.f}, {0.f, 656.f, 1080.f, 608.f}},
        {{412.f, 915.f}, {0.f, 342.f, 412.f, 232.f}},
    };
    for (const auto& c : cases) {
        const rt::Rect got = PortraitLetterbox::GameArea(c.window);
        EXPECT_EQ((std::array<float, 4>{got.x, got.y, got.width, got.height}),
                  (std::array<float, 4>{c.game.x, c.game.y, c.game.width, c.game.height}))
            << c.window.x << "x" << c.window.y;
    }
}

// A frame as the builder makes it for a 1080 x 608 screen: a clip, a fill inside it, then a
// clip wholly off that screen with a fill under it, then the clip lifted and a text.
DrawList GameFrame() {
    DrawList frame;
    frame.Clip({100.f, 100.f, 200.f, 200.f});
    frame.Fill({{110.f, 110.f}, {150.f, 110.f}, {150.f, 150.f}}, {130.f, 120.f}, rt::Color{1.f, 0.f, 0.f, 1.f});
    // Starts at x = 2000, past the 1080 pixels of the screen's width.
    frame.Clip({2000.f, 100.f, 50.f, 50.f});
    frame.Fill({{2010.f, 110.f}, {2040.f, 110.f}, {2040.f, 140.f}}, {2030.f, 120.f}, rt::Color{0.f, 1.f, 0.f, 1.f});
    frame.Clip({});
    DrawList::Text text;
    text.text = "Next turn";
    text.color = rt::Color{1.f, 1.f, 1.f, 1.f};
    text.rect = {10.f, 20.f, 300.f, 60.f};
    frame.AddText(text);
    return frame;
}

TEST(PortraitLetterbox, TheGameMovesIntoItsBandAndTheSurroundAsksToTurnTheDevice) {
    rt::Localization texts;
    ASSERT_TRUE(texts.LoadText("Key,English,German,Spanish\nMenu/TurnDevice,Turn it,Dreh es,Gíralo\n", nullptr));
    // With German chosen, the expected words can come neither from the key nor from the first
    // language column.
    ASSERT_TRUE(texts.SetLanguage("de"));
    const rt::Vec2 window{1080.f, 1920.f};
    const rt::Rect band{0.f, 656.f, 1080.f, 608.f};
    DrawList frame = GameFrame();
    // Changes the frame in place; the commands are read only afterwards.
    PortraitLetterbox::Frame(frame, window, texts);

    const auto& commands = frame.commands();
    // The game's six commands become five: the clip off the screen and its fill are dropped, and a
    // clip to the band is put in front.
    ASSERT_GE(commands.size(), 5u);
    const auto rectOf = [](const rt::Rect& r) { return std::array<float, 4>{r.x, r.y, r.width, r.height}; };
    EXPECT_EQ(commands[0].kind, DrawList::Kind::Clip);
    EXPECT_EQ(rectOf(commands[0].rect), rectOf(band)) << "nothing of the game spills into the surround";
    // Everything of the game moves down by the band's top, 656, and keeps its x and size: 100
    // becomes 756 here, the fill's first point goes from 110 to 766, its centre from 120 to 776,
    // and the text from 20 to 676.
    EXPECT_EQ(rectOf(commands[1].rect), (std::array<float, 4>{100.f, 756.f, 200.f, 200.f}));
    ASSERT_EQ(commands[2].kind, DrawList::Kind::Fill);
    EXPECT_EQ(frame.points()[commands[2].first], (rt::Vec2{110.f, 766.f}));
    EXPECT_EQ(commands[2].center, (rt::Vec2{130.f, 776.f}));
    EXPECT_EQ(rectOf(commands[3].rect), rectOf(band)) << "the lifted clip keeps to the band; the fill off screen is gone";
    ASSERT_EQ(commands[4].kind, DrawList::Kind::Text);
    EXPECT_EQ(rectOf(frame.texts()[commands[4].index].rect), (std::array<float, 4>{10.f, 676.f, 300.f, 60.f}));

    // After the game: the clip lifted, both bands of the surround filled, and the words.
    bool above = false, below = false, words = false;
    // The first five commands belong to the game; whatever follows is the surround, looked through
    // without relying on its order.
    for (std::size_t i = 5; i < commands.size(); ++i) {
        const DrawList::Command& c = commands[i];
        if (c.kind == DrawList::Kind::Fill) {
            // Start values beyond any point of the frame, so the first point replaces both.
            float top = 1e9f, bottom = -1e9f;
            for (std::uint32_t p = 0; p < c.count; ++p) {
                top = std::min(top, frame.points()[c.first + p].y);
                bottom = std::max(bottom, frame.points()[c.first + p].y);
            }
            // The upper fill must reach from the window's top to 656, the lower one from 1264 or
            // higher down to 1920.
            above |= top <= 0.f && bottom >= band.y;
            below |= top <= band.yMax() && bottom >= window.y;
        }
        if (c.kind == DrawList::Kind::Text) {
            const DrawList::Text& t = frame.texts()[c.index];
            words |= t.text == "Dreh es" && t.rect.y >= band.yMax() && t.rect.yMax() <= window.y;
        }
    }
    EXPECT_TRUE(above);
    EXPECT_TRUE(below);
    EXPECT_TRUE(words) << "the words in the current language, in the band below";
}

// The texts stay unloaded, since no words are added to such a window. The square one is the limit
// case: as high as wide is not yet tall.
TEST(PortraitLetterbox, AFrameForAWideWindowStaysAsItIs) {
    rt::Localization texts;
    for (rt::Vec2 window : {rt::Vec2{1280.f, 720.f}, rt::Vec2{1024.f, 1024.f}}) {
        DrawList frame = GameFrame();
        PortraitLetterbox::Frame(frame, window, texts);
        // Compared with a newly built frame, because Frame works on the one it is given.
        EXPECT_EQ(frame.Hash(), GameFrame().Hash()) << window.x << "x" << window.y;
    }
}

} // namespace
