/*
 * Builds small scenes and reads back the draw list made from them: its commands, and the points,
 * texture coordinates and texts that go with them. Each test lays out canvases or sprites by hand,
 * calls Build with a window size, and compares the result with pixel positions worked out from the
 * canvas or camera scale. Drawing order is part of what is checked, so the tests index the fills
 * by position. The last test needs no scene and feeds the fill clipper an outline directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/DrawListBuilder.h"
#include "app/FillClipper.h"
#include "app/PictureMetrics.h"
#include "runtime/Scene.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Sprite.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/RectTransform.h"

namespace {

using myrmica::app::DrawList;
using myrmica::app::DrawListBuilder;

// Reports every picture as square, so the expected corners depend on the layout alone and not on a
// real image's shape.
class SquarePictures : public myrmica::app::PictureMetrics {
public:
    float Aspect(const rt::Picture&) override { return 1.f; }
};

struct Bounds {
    float x0, y0, x1, y1;
};

Bounds BoundsOf(const DrawList& list, const DrawList::Command& c) {
    // The bounds start inside out, so the first point replaces all four. A command without points
    // would come back with these start values.
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (std::uint32_t i = 0; i < c.count; ++i) {
        // Commands share one point array; each owns the run of count points that begins at first.
        const rt::Vec2 p = list.points()[c.first + i];
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    }
    return b;
}

class DrawListBuilderTest : public ::testing::Test {
protected:
    rt::SceneObject& Canvas(const char* name, int order) {
        auto& o = scene.CreateObject(name);
        o.AddComponent<rt::Canvas>().sortingOrder = order;
        return o;
    }
    rt::SceneObject& Box(rt::SceneObject& parent, rt::Vec2 anchor, rt::Vec2 position, rt::Vec2 size) {
        auto& o = scene.CreateObject("Box", &parent);
        // The zero pivot makes position the box's top-left corner, counted from the anchor, with y
        // growing downwards.
        o.AddComponent<rt::RectTransform>().SetFixed(anchor, position, size, {0.f, 0.f});
        return o;
    }
    // The fills of the frame, in drawing order.
    std::vector<const DrawList::Command*> Fills() {
        // The pointers lead into list, so they are to be fetched again after another Build.
        std::vector<const DrawList::Command*> out;
        for (const auto& c : list.commands())
            if (c.kind == DrawList::Kind::Fill) out.push_back(&c);
        return out;
    }
    void Build(rt::Vec2 screen) { DrawListBuilder(pictures).Build(scene, screen, list); }

    rt::Scene scene;
    SquarePictures pictures;
    DrawList list;
};

TEST_F(DrawListBuilderTest, CanvasUnitsBecomeWindowPixels) {
    auto& canvas = Canvas("Canvas", 0);
    Box(canvas, {0.f, 0.f}, {300.f, 150.f}, {600.f, 300.f}).AddComponent<rt::Image>(rt::Color{1, 0, 0, 1});
    // A wider window than 16:9: scaled by its height, the extra width goes to the anchors.
    Box(canvas, {1.f, 1.f}, {-100.f, -100.f}, {100.f, 100.f}).AddComponent<rt::Image>(rt::Color{0, 0, 1, 1});
    Build({1440.f, 540.f}); // scale 0.5, canvas 2880 x 1080
    const auto fills = Fills();
    ASSERT_EQ(fills.size(), 2u);
    // The first box spans (300, 150) to (900, 450) in canvas units, halved to (150, 75) and (450,
    // 225). The second starts 100 units before the far corner, at (2780, 980), which becomes
    // (1390, 490), and ends on the window's bottom edge at 540.
    const Bounds a = BoundsOf(list, *fills[0]), b = BoundsOf(list, *fills[1]);
    EXPECT_FLOAT_EQ(a.x0, 150.f);
    EXPECT_FLOAT_EQ(a.y0, 75.f);
    EXPECT_FLOAT_EQ(a.x1, 450.f);
    EXPECT_FLOAT_EQ(a.y1, 225.f);
    EXPECT_FLOAT_EQ(b.x0, 1390.f);
    EXPECT_FLOAT_EQ(b.y0, 490.f);
    EXPECT_FLOAT_EQ(b.y1, 540.f);
}

TEST_F(DrawListBuilderTest, CanvasesDrawBySortingOrderWithGroupAlphaAndButtonTints) {
    // The pop-up is created first but has the higher sorting order, so drawing in order of
    // creation would fail the test.
    auto& popup = Canvas("Popup", 10);
    auto& menu = Canvas("Menu", 0);
    Box(popup, {0.f, 0.f}, {0.f, 0.f}, {10.f, 10.f}).AddComponent<rt::Image>(rt::Color{0, 1, 0, 1});
    auto& faded = Box(menu, {0.f, 0.f}, {0.f, 0.f}, {10.f, 10.f});
    // The group has no image of its own and adds no fill; its alpha must reach the button beneath
    // it.
    faded.AddComponent<rt::CanvasGroup>().alpha = 0.5f;
    auto& button = Box(faded, {0.f, 0.f}, {0.f, 0.f}, {10.f, 10.f});
    // White leaves the tint unchanged, so the expected colour is the disabled tint itself with its
    // alpha halved by the group.
    button.AddComponent<rt::Image>(rt::Color{1, 1, 1, 1});
    button.AddComponent<rt::Button>().interactable = false;
    Build({1920.f, 1080.f});
    const auto fills = Fills();
    ASSERT_EQ(fills.size(), 2u);
    const rt::Color disabled = rt::Button::Colors{}.disabled;
    EXPECT_EQ(fills[0]->color, disabled.WithAlpha(disabled.a * 0.5f)); // the menu's button first
    EXPECT_EQ(fills[1]->color, (rt::Color{0, 1, 0, 1}));               // the pop-up over it
}

TEST_F(DrawListBuilderTest, LabelsKeepTheirMarkupAndFadeWithADisabledButton) {
    auto& canvas = Canvas("Canvas", 0);
    auto& button = Box(canvas, {0.f, 0.f}, {96.f, 54.f}, {480.f, 108.f});
    button.AddComponent<rt::Button>().interactable = false;
    auto& caption = scene.CreateObject("Text", &button);
    // Stretched over the button, the label has the button's rectangle: (96, 54) with size 480 x
    // 108, halved to (48, 27) with size 240 x 54.
    caption.AddComponent<rt::RectTransform>().SetStretch();
    caption.AddComponent<rt::Label>("<color=red>3</color> ants", 40.f).color = rt::Color{1, 1, 1, 1};
    Build({960.f, 540.f});
    ASSERT_EQ(list.texts().size(), 1u);
    const DrawList::Text& t = list.texts()[0];
    EXPECT_EQ(t.text, "<color=red>3</color> ants");
    EXPECT_FLOAT_EQ(t.scale, 0.5f);
    EXPECT_EQ(t.rect, (rt::Rect{48.f, 27.f, 240.f, 54.f}));
    // The label is white and opaque, so an alpha below 1 can only come from the disabled button
    // above it. The exact amount is left open.
    EXPECT_LT(t.color.a, 1.f);
}

// A turned picture keeps its texture coordinates: its top-left corner is drawn where a
// quarter turn clockwise puts it, at the top right.
TEST_F(DrawListBuilderTest, ATurnedPictureTurnsItsCornersAboutItsCentre) {
    auto& canvas = Canvas("Canvas", 0);
    auto& gears = Box(canvas, {0.f, 0.f}, {100.f, 100.f}, {200.f, 200.f});
    gears.AddComponent<rt::Image>(rt::Color{1, 1, 1, 1}, rt::Picture::FromEmoji("x")).rotation = 90.f;
    Build({1920.f, 1080.f});
    const auto texture = std::find_if(list.commands().begin(), list.commands().end(),
                                      [](const DrawList::Command& c) { return c.kind == DrawList::Kind::Texture; });
    ASSERT_NE(texture, list.commands().end());
    ASSERT_EQ(texture->count, 4u);
    // The corners may come in any order, as each is judged by its own texture coordinates. For uv
    // (0, 0) the formulas give (300, 100), the top right of the box from 100 to 300.
    for (std::uint32_t i = 0; i < texture->count; ++i) {
        const rt::Vec2 uv = list.uvs()[texture->first + i], p = list.points()[texture->first + i];
        // Unturned, uv (u, v) lies at (u, v) x 200 + 100; a quarter turn about (200, 200) maps
        // (x, y) to (400 - y, x).
        EXPECT_NEAR(p.x, 400.f - (100.f + uv.y * 200.f), 1e-3f) << i;
        EXPECT_NEAR(p.y, 100.f + uv.x * 200.f, 1e-3f) << i;
    }
    // A square turned about its centre covers the same box, so the left edge stays at 100; a turn
    // about a corner would shift it.
    EXPECT_NEAR(BoundsOf(list, *texture).x0, 100.f, 1e-3f);
}

TEST_F(DrawListBuilderTest, MaskedBranchesDrawInsideTheirClipAndNotAtAllWhenOutside) {
    auto& canvas = Canvas("Canvas", 0);
    // The mask is 300 units high: the child from 250 to 350 is cut in half, and the one that
    // starts at 400 lies wholly below and must yield no command.
    auto& mask = Box(canvas, {0.f, 0.f}, {200.f, 100.f}, {400.f, 300.f});
    mask.AddComponent<rt::RectMask>();
    mask.AddComponent<rt::Image>(rt::Color{1, 0, 0, 1});                                                // the mask itself: unclipped
    Box(mask, {0.f, 0.f}, {0.f, 250.f}, {400.f, 100.f}).AddComponent<rt::Image>(rt::Color{0, 1, 0, 1}); // half in view
    Box(mask, {0.f, 0.f}, {0.f, 400.f}, {400.f, 100.f}).AddComponent<rt::Image>(rt::Color{0, 0, 1, 1}); // out of view
    auto& caption = Box(mask, {0.f, 0.f}, {0.f, 0.f}, {400.f, 50.f});
    caption.AddComponent<rt::Label>("in view", 30.f);
    Box(canvas, {0.f, 0.f}, {0.f, 0.f}, {10.f, 10.f}).AddComponent<rt::Image>(rt::Color{1, 1, 1, 1}); // after the mask
    Build({960.f, 540.f});                                                                            // scale 0.5

    // What is drawn, and the clip each is drawn under.
    std::vector<std::pair<DrawList::Kind, rt::Rect>> drawn;
    rt::Rect clip{};
    // A clip command holds for all commands after it until the next one, so the current clip is
    // carried along. An empty rectangle means no clipping.
    for (const auto& c : list.commands()) {
        if (c.kind == DrawList::Kind::Clip) clip = c.rect;
        else drawn.push_back({c.kind, clip});
    }
    const rt::Rect none{}, masked{100.f, 50.f, 200.f, 150.f};
    const std::vector<std::pair<DrawList::Kind, rt::Rect>> expected{
        {DrawList::Kind::Fill, none}, {DrawList::Kind::Fill, masked}, {DrawList::Kind::Text, masked}, {DrawList::Kind::Fill, none}};
    EXPECT_EQ(drawn, expected);
    const auto fills = Fills();
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[1]->color, (rt::Color{0, 1, 0, 1}));
    // Nothing is left clipped for whoever draws next.
    EXPECT_EQ(list.commands().back().kind, DrawList::Kind::Fill);
    // Joins the mask as its last child. With the white box switched off no unmasked command
    // follows, so the list itself has to end by lifting the clip.
    Box(mask, {0.f, 0.f}, {0.f, 0.f}, {10.f, 10.f}).AddComponent<rt::Image>(rt::Color{1, 1, 0, 1});
    canvas.Child(1)->SetActive(false); // the last thing drawn is now inside the mask
    Build({960.f, 540.f});
    EXPECT_EQ(list.commands().back().kind, DrawList::Kind::Clip);
    EXPECT_EQ(list.commands().back().rect, none);
}

TEST_F(DrawListBuilderTest, SpritesGoThroughTheirCameraAndLayers) {
    auto& cameraObject = scene.CreateObject("Camera");
    cameraObject.transform.localPosition = {0.f, 0.f, -10.f};
    auto& camera = cameraObject.AddComponent<rt::Camera>();
    // Half the view's height is 5 units, so 10 units fill the 1000 pixels. The sprite, 2 units
    // wide around x = 1, spans 0 to 2 units right of the centre, which is pixels 500 to 700;
    // vertically it spans 400 to 600.
    camera.orthographicSize = 5.f;
    // Layers are bits of the mask: only layer 3 is let through, and the sprite on layer 4 must
    // leave no fill.
    camera.cullingMask = 1u << 3;
    auto& seen = scene.CreateObject("Seen");
    seen.SetLayer(3);
    seen.transform.localPosition = {1.f, 0.f, 0.f};
    seen.AddComponent<rt::Sprite>(rt::Picture::Box(), rt::Vec2{2.f, 2.f}).color = rt::Color{1, 0, 0, 1};
    auto& hidden = scene.CreateObject("Hidden");
    hidden.SetLayer(4);
    hidden.AddComponent<rt::Sprite>(rt::Picture::Box(), rt::Vec2{2.f, 2.f}).color = rt::Color{0, 0, 1, 1};
    Build({1000.f, 1000.f}); // 100 pixels per unit
    const auto fills = Fills();
    ASSERT_EQ(fills.size(), 2u); // the camera's background, then the one sprite on its layer
    const Bounds b = BoundsOf(list, *fills[1]);
    EXPECT_EQ(fills[1]->color, (rt::Color{1, 0, 0, 1}));
    EXPECT_NEAR(b.x0, 500.f, 0.01f);
    EXPECT_NEAR(b.x1, 700.f, 0.01f);
    EXPECT_NEAR(b.y0, 400.f, 0.01f);
    EXPECT_NEAR(b.y1, 600.f, 0.01f);
}

TEST(FillClipper, CutsTheFilledPart) {
    using myrmica::app::FillClipper;
    const rt::Rect box{0.f, 0.f, 100.f, 50.f};
    const std::vector<rt::Vec2> square = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    struct Case {
        rt::Image::FillMethod method;
        float amount;
        bool drawn;
        Bounds bounds;
    };
    // The bounds show which side is kept: 0.4 of a height of 50 is 20, so the vertical fill starts
    // at y = 30, and half a radial fill is the right half. An amount of 0 reports that nothing is
    // to be drawn, and its bounds are not read.
    const Case cases[] = {
        {rt::Image::FillMethod::Horizontal, 0.25f, true, {0, 0, 25, 50}},
        {rt::Image::FillMethod::Vertical, 0.4f, true, {0, 30, 100, 50}}, // grows from the bottom
        {rt::Image::FillMethod::Radial, 0.5f, true, {50, 0, 100, 50}},   // clockwise from twelve
        {rt::Image::FillMethod::Horizontal, 0.f, false, {}},
        {rt::Image::FillMethod::Radial, 1.f, true, {0, 0, 100, 50}},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, because the clipper changes the outline in place.
        std::vector<rt::Vec2> outline = square;
        rt::Vec2 center;
        ASSERT_EQ(FillClipper::Apply(c.method, c.amount, box, outline, center), c.drawn) << c.amount;
        if (!c.drawn) continue;
        Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
        for (rt::Vec2 p : outline) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
        EXPECT_NEAR(b.x0, c.bounds.x0, 0.01f) << c.amount;
        EXPECT_NEAR(b.y0, c.bounds.y0, 0.01f) << c.amount;
        EXPECT_NEAR(b.x1, c.bounds.x1, 0.01f) << c.amount;
        EXPECT_NEAR(b.y1, c.bounds.y1, 0.01f) << c.amount;
    }
}

} // namespace
