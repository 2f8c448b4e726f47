/*
 * Places the game as a landscape strip in a tall window and fills the rest with a request to turn
 * the device. GameArea computes the strip and Frame uses the same result, so the layout and the
 * bands agree as long as both get the same window size. Frame first moves the finished game
 * drawing, then adds bands, picture and words in window coordinates.
 */
#include "app/PortraitLetterbox.h"

#include <algorithm>
#include <cmath>

#include "runtime/Localization.h"
#include "runtime/ui/Canvas.h"
#include "scene/Palette.h"

namespace myrmica::app {

namespace {

// Clockwise from the top left, the order that the texture coordinates in Frame follow.
std::vector<rt::Vec2> Corners(const rt::Rect& r) { return {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}; }

} // namespace

rt::Rect PortraitLetterbox::GameArea(rt::Vec2 window) {
    if (window.y <= window.x) return {0.f, 0.f, window.x, window.y};
    const rt::Vec2 reference = rt::Canvas::ReferenceSize;
    // Keeps the reference proportions across the full width. With a 16 by 9 reference, a 900 by
    // 1600 window gives a height of 506 and a top edge at 547. Rounding keeps the edges on whole
    // pixels.
    const float height = std::round(window.x * reference.y / reference.x);
    return {0.f, std::round((window.y - height) * 0.5f), window.x, height};
}

void PortraitLetterbox::Frame(DrawList& frame, rt::Vec2 window, const rt::Localization& texts) {
    const rt::Rect game = GameArea(window);
    if (game.height >= window.y) return;
    // Must come before the bands are added, or they would be moved along with the game.
    frame.MoveInto(game);
    frame.Clip({});
    const rt::Rect above{0.f, 0.f, window.x, game.y}, below{0.f, game.yMax(), window.x, window.y - game.yMax()};
    for (const rt::Rect& band : {above, below}) frame.Fill(Corners(band), band.center(), palette::kCard, false);

    // A picture of the turn above, the words below, both sized to the window's width.
    const float icon = std::min(window.x * 0.22f, above.height * 0.6f);
    const rt::Vec2 at = above.center();
    frame.Texture({rt::Picture::Kind::Emoji, "🔄"}, Corners({at.x - icon * 0.5f, at.y - icon * 0.5f, icon, icon}),
                  {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}}, at, {0.5f, 0.5f}, rt::Color{1.f, 1.f, 1.f, 1.f});
    DrawList::Text words;
    words.text = texts.Get("Menu/TurnDevice");
    words.rich = false;
    words.color = palette::kCream;
    words.fontSize = window.x * 0.06f;
    words.minFontSize = window.x * 0.03f;
    words.bold = true;
    words.wordWrap = true;
    words.autoShrink = true;
    const float margin = window.x * 0.08f;
    words.rect = {margin, below.y + margin, window.x - 2.f * margin, below.height - 2.f * margin};
    frame.AddText(std::move(words));
}

} // namespace myrmica::app
