/*
 * Checks how a window size becomes a canvas size, and how a layout pass turns the scene's canvases
 * into rects and a flat list in drawing order. The fixture builds one small tree of anchored
 * elements. Tests change the scene or the canvas size, call Resolve, then read the results from
 * the RectTransforms or from the node list, since that pass is what computes both.
 */
#include <gtest/gtest.h>

#include "runtime/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/UILayout.h"

namespace {

using rt::Rect;
using rt::RectTransform;
using rt::Vec2;

TEST(Canvas, ScalesTheReferenceCanvasIntoTheWindow) {
    struct Case {
        Vec2 window;
        float scale;
        Vec2 canvas;
    };
    // The smaller of width / 1920 and height / 1080 sets the scale, and the canvas is the window
    // divided by it. For 1280 x 960 that is min(0.667, 0.889), so 960 / 0.667 gives a height of
    // 1440. A window without area falls back to scale 1 and the reference size, which avoids
    // dividing by zero.
    const Case cases[] = {
        {{1920, 1080}, 1.f, {1920, 1080}},
        {{3840, 2160}, 2.f, {1920, 1080}},
        {{2400, 1080}, 1.f, {2400, 1080}},      // wide phone: extra width
        {{1280, 960}, 2.f / 3.f, {1920, 1440}}, // 4:3 tablet: extra height
        {{0, 0}, 1.f, {1920, 1080}},            // minimised
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(rt::Canvas::ScaleFor(c.window), c.scale) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(rt::Canvas::SizeFor(c.window).x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(rt::Canvas::SizeFor(c.window).y, c.canvas.y, 1e-3f);
    }
    EXPECT_EQ(rt::Canvas::WindowToCanvas({640, 480}, {1280, 960}), (Vec2{960, 720}));
}

// A resource bar along the top, a button pinned to the bottom-right corner, a centred card
// and a card body stretched inside it with margins.
class LayoutFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<rt::Canvas>();
        auto& bar = scene.CreateObject("Bar", &canvas);
        topBar = &bar.AddComponent<RectTransform>();
        topBar->anchorMin = {0, 0};
        // The anchors span the parent's width but share one y, so sizeDelta adds nothing to the
        // width and is the whole height.
        topBar->anchorMax = {1, 0};
        topBar->pivot = {0.5f, 0};
        topBar->sizeDelta = {0, 100};
        auto& next = scene.CreateObject("NextTurn", &canvas);
        corner = &next.AddComponent<RectTransform>();
        // With anchor and pivot both at the bottom-right, the negative offset moves the button
        // inwards.
        corner->SetFixed({1, 1}, {-20, -20}, {200, 80}, {1, 1});
        auto& card = scene.CreateObject("Card", &canvas);
        center = &card.AddComponent<RectTransform>();
        center->SetFixed({0.5f, 0.5f}, {0, 50}, {800, 600});
        auto& inner = scene.CreateObject("Body", &card);
        body = &inner.AddComponent<RectTransform>();
        // The margins run left, top, right, bottom, as the rects expected below show.
        body->SetStretch(10, 60, 30, 40);
        bare = &scene.CreateObject("NoRect", &inner);
    }

    rt::Scene scene;
    RectTransform* topBar = nullptr;
    RectTransform* corner = nullptr;
    RectTransform* center = nullptr;
    RectTransform* body = nullptr;
    // Held as an object because it has no RectTransform to read a rect from; its rect is found
    // through the node list.
    rt::SceneObject* bare = nullptr;
    rt::UILayout layout;
};

TEST_F(LayoutFixture, AnchoredRectsFollowTheCanvasSize) {
    layout.Resolve(scene, rt::Canvas::SizeFor({1920, 1080}));
    EXPECT_EQ(topBar->rect(), (Rect{0, 0, 1920, 100}));
    // Right edge 1920 - 20 less the width 200 gives x 1700; bottom edge 1080 - 20 less the height
    // 80 gives y 980.
    EXPECT_EQ(corner->rect(), (Rect{1700, 980, 200, 80}));
    // The pivot is the middle here: 960 - 400 = 560 across, and 540 + 50 - 300 = 290 down.
    EXPECT_EQ(center->rect(), (Rect{560, 290, 800, 600}));
    // Card edges plus the margins: x 560 + 10, y 290 + 60, width 800 - 10 - 30, height 600 - 60 -
    // 40.
    EXPECT_EQ(body->rect(), (Rect{570, 350, 760, 500}));

    // A wide phone: the bar stretches, the corner button moves with its corner, the card
    // stays centred and keeps its size.
    layout.Resolve(scene, rt::Canvas::SizeFor({2400, 1080}));
    EXPECT_EQ(topBar->rect(), (Rect{0, 0, 2400, 100}));
    EXPECT_EQ(corner->rect(), (Rect{2180, 980, 200, 80}));
    EXPECT_EQ(center->rect(), (Rect{800, 290, 800, 600}));
    EXPECT_EQ(body->rect(), (Rect{810, 350, 760, 500}));

    // An element without a RectTransform fills its parent.
    const auto& nodes = layout.nodes();
    auto it = std::find_if(nodes.begin(), nodes.end(), [&](const auto& n) { return n.object == bare; });
    ASSERT_NE(it, nodes.end());
    EXPECT_EQ(it->rect, body->rect());
}

TEST_F(LayoutFixture, ListsActiveElementsInDrawingOrderWithGroupSettings) {
    auto& overlay = scene.CreateObject("Overlay");
    overlay.AddComponent<rt::Canvas>().sortingOrder = 5;
    auto& popup = scene.CreateObject("Popup", &overlay);
    auto& group = popup.AddComponent<rt::CanvasGroup>();
    group.alpha = 0.5f;
    group.interactable = false;
    auto& text = scene.CreateObject("Text", &popup);
    text.AddComponent<rt::CanvasGroup>().alpha = 0.5f;
    auto& under = scene.CreateObject("Under");
    under.AddComponent<rt::Canvas>().sortingOrder = -1;
    corner->gameObject().SetActive(false);

    layout.Resolve(scene, {1920, 1080});
    std::vector<std::string> names;
    for (const auto& n : layout.nodes()) names.push_back(n.object->name());
    // Canvases go by sortingOrder, not creation order, and each is followed by its descendants,
    // parents first. The inactive NextTurn is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"Under", "Canvas", "Bar", "Card", "Body", "NoRect", "Overlay", "Popup", "Text"}));
    const auto& last = layout.nodes().back();
    // Group alphas multiply down the tree, 0.5 * 0.5, while one non-interactable ancestor is
    // enough to switch off Text, whose own group leaves the flag alone. Depth counts from the
    // canvas at 0.
    EXPECT_FLOAT_EQ(last.alpha, 0.25f);
    EXPECT_FALSE(last.interactable);
    EXPECT_TRUE(last.blocksRaycasts);
    EXPECT_EQ(last.depth, 2);

    // A disabled canvas is a hidden layer, nested or not.
    overlay.GetComponent<rt::Canvas>()->SetEnabled(false);
    center->gameObject().AddComponent<rt::Canvas>().SetEnabled(false);
    layout.Resolve(scene, {1920, 1080});
    names.clear();
    for (const auto& n : layout.nodes()) names.push_back(n.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Under", "Canvas", "Bar"}));
}

TEST_F(LayoutFixture, CanvasesMadeOrRemovedBetweenPassesDrawFromTheNextPass) {
    // Every call runs a new pass on the same layout object, so anything it keeps from an earlier
    // pass has to follow the scene's changes.
    const auto names = [&] {
        std::vector<std::string> out;
        for (const auto& n : layout.Resolve(scene, {1920, 1080})) out.push_back(n.object->name());
        return out;
    };
    const std::vector<std::string> before = names();
    auto& popup = scene.CreateObject("Popup");
    popup.AddComponent<rt::Canvas>().sortingOrder = 1;
    scene.CreateObject("Text", &popup);
    auto& hidden = scene.CreateObject("Hidden");
    hidden.AddComponent<rt::Canvas>();
    hidden.SetActive(false);
    auto expected = before;
    expected.insert(expected.end(), {"Popup", "Text"});
    EXPECT_EQ(names(), expected);

    hidden.SetActive(true);
    // Hidden was created after Popup but keeps the default sortingOrder, so it lands behind the
    // first canvas's elements and ahead of Popup.
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(before.size()), "Hidden");
    EXPECT_EQ(names(), expected);

    scene.Destroy(&popup);
    // A destroyed canvas drops out with its child at the next pass, before the flush, and the
    // flush must not alter the list.
    EXPECT_EQ(names(), (std::vector<std::string>(expected.begin(), expected.end() - 2)));
    scene.FlushDestroyed();
    EXPECT_EQ(names(), (std::vector<std::string>(expected.begin(), expected.end() - 2)));
}

} // namespace
