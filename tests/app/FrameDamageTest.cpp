/*
 * Compares two frames' command lists and checks which screen rectangles come out as changed.
 * Damage is counted in tiles of 32 pixels, so the sample points are chosen in separate tiles: a
 * point near a change but in the same tile would count as changed too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/FrameDamage.h"

namespace {

using myrmica::app::FrameDamage;

constexpr SDL_Point kScreen{320, 192}; // 10 x 6 tiles

// The fingerprint stands for how a command looks and the rectangle for where it is; a difference
// in either is a change.
FrameDamage::Command At(std::uint64_t fingerprint, int x, int y, int w = 10, int h = 10) { return {fingerprint, {x, y, w, h}}; }

bool Covers(const std::vector<SDL_Rect>& rects, SDL_Point p) {
    for (const SDL_Rect& r : rects)
        if (SDL_PointInRect(&p, &r)) return true;
    return false;
}

TEST(FrameDamage, MarksTheOldAndNewPlacesOfWhatChangedOnly) {
    const std::vector<FrameDamage::Command> before{At(1, 0, 0, 320, 192), At(2, 5, 5), At(3, 200, 100), At(4, 100, 40)};
    struct Case {
        const char* what;
        std::vector<FrameDamage::Command> after;
        std::vector<SDL_Point> changed, unchanged;
    };
    // With the card put in, the later figures move up one index but must still be matched with
    // their old selves. A figure that leaves the screen damages only its old place.
    const Case cases[] = {
        {"the same frame", before, {}, {{0, 0}, {10, 10}, {205, 105}}},
        {"a figure moved", {before[0], before[1], At(3, 260, 150), before[3]}, {{205, 105}, {265, 155}}, {{10, 10}, {105, 45}}},
        {"a figure changed colour in place", {before[0], before[1], At(9, 200, 100), before[3]}, {{205, 105}}, {{265, 155}, {10, 10}}},
        {"a card put in between", {before[0], before[1], At(7, 64, 64, 64, 32), before[2], before[3]}, {{70, 70}}, {{10, 10}, {205, 105}}},
        {"the last figure gone", {before[0], before[1], before[2]}, {{105, 45}}, {{10, 10}, {205, 105}}},
        {"a figure moving off the screen", {before[0], before[1], At(3, 400, -50), before[3]}, {{205, 105}}, {{10, 10}}},
    };
    for (const Case& c : cases) {
        FrameDamage damage;
        std::vector<SDL_Rect> rects;
        ASSERT_TRUE(damage.Compare(before, c.after, kScreen, rects)) << c.what;
        for (SDL_Point p : c.changed) EXPECT_TRUE(Covers(rects, p)) << c.what << ": " << p.x << "," << p.y;
        for (SDL_Point p : c.unchanged) EXPECT_FALSE(Covers(rects, p)) << c.what << ": " << p.x << "," << p.y;
        for (const SDL_Rect& r : rects) {
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= kScreen.x && r.y + r.h <= kScreen.y) << c.what;
            // The rectangles must not overlap, so that no pixel is painted twice.
            for (const SDL_Rect& other : rects) {
                if (&other == &r) continue;
                EXPECT_FALSE(SDL_HasIntersection(&r, &other)) << c.what << ": rects overlap";
            }
        }
    }
}

TEST(FrameDamage, AFrameChangedAlmostEverywhereIsPaintedWhole) {
    FrameDamage damage;
    std::vector<SDL_Rect> rects;
    EXPECT_FALSE(damage.Compare({At(1, 0, 0, 320, 192)}, {At(2, 0, 0, 320, 192)}, kScreen, rects));
    // 300 x 150 touches 10 x 5 tiles, 50 of the 60, which is already enough to give up on pieces.
    EXPECT_FALSE(damage.Compare({}, {At(1, 0, 0, 300, 150)}, kScreen, rects));
    // Tiles of a block of changes join into one rectangle.
    ASSERT_TRUE(damage.Compare({At(1, 40, 40, 60, 60)}, {At(2, 40, 40, 60, 60)}, kScreen, rects));
    ASSERT_EQ(rects.size(), 1u);
    // The change runs from 40 to 100 both ways and touches the tiles from 32 to 128, hence a side
    // of 96.
    const SDL_Rect block{32, 32, 96, 96};
    EXPECT_TRUE(SDL_RectEquals(&rects[0], &block));
}

} // namespace
