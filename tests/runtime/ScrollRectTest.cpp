#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Scene.h"
#include "runtime/input/Input.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/UIEventSystem.h"
#include "runtime/ui/UILayout.h"

namespace {

using rt::Vec2;

// A list of ten rows of 100 reference pixels, each a button, seen through a masked view 300
// pixels tall at (100, 100); a button under the view's lower edge stands for what lies
// outside the list. Clicks land in the journal.
class ScrollFixture : public ::testing::Test {
protected:
    static constexpr float kTop = 100.f, kLeft = 100.f, kView = 300.f, kRow = 100.f;

    void SetUp() override {
        input = &rt::Input::Of(scene);
        ui = scene.Instance<rt::UIEventSystem>();
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<rt::Canvas>();
        below = &Button(canvas, "Below", {kLeft, kTop + kView + 50.f}, {400.f, 60.f});
        auto& view = scene.CreateObject("View", &canvas);
        view.AddComponent<rt::RectTransform>().SetFixed({0, 0}, {kLeft, kTop}, {400.f, kView}, {0, 0});
        view.AddComponent<rt::RectMask>();
        view.AddComponent<rt::Image>().picture = rt::Picture::Nothing();
        scroll = &view.AddComponent<rt::ScrollRect>();
        auto& content = scene.CreateObject("Content", &view);
        content.AddComponent<rt::RectTransform>().SetFixed({0.5f, 0}, {}, {400.f, 10 * kRow}, {0.5f, 0});
        scroll->content = content.GetComponent<rt::RectTransform>();
        auto& thumb = scene.CreateObject("Handle", &view);
        thumb.AddComponent<rt::RectTransform>().SetFixed({1, 0}, {}, {6.f, 10.f}, {1, 0});
        scroll->handle = thumb.GetComponent<rt::RectTransform>();
        for (int i = 0; i < 10; ++i) {
            // Rows with a small gap between them, pinned at the content's top-left.
            rows.push_back(&Button(content, "Row" + std::to_string(i), {0.f, kRow * static_cast<float>(i) + 5.f}, {400.f, kRow - 10.f}));
        }
    }
    rt::Button& Button(rt::SceneObject& parent, const std::string& name, Vec2 topLeft, Vec2 size) {
        auto& o = scene.CreateObject(name, &parent);
        o.AddComponent<rt::RectTransform>().SetFixed({0, 0}, topLeft, size, {0, 0});
        o.AddComponent<rt::Image>();
        auto& b = o.AddComponent<rt::Button>();
        b.onClick.AddListener([this, name] { journal.push_back(name); });
        return b;
    }
    const rt::RectTransform& Row(int i) const { return *rows[static_cast<std::size_t>(i)]->gameObject().GetComponent<rt::RectTransform>(); }
    // A point in the middle of the view, `y` pixels below its top.
    static Vec2 InView(float y) { return {kLeft + 200.f, kTop + y}; }
    void Drag(Vec2 from, std::vector<Vec2> through) {
        ui->PointerDown(0, from);
        for (Vec2 p : through) ui->PointerMove(0, p);
        ui->PointerUp(0, through.empty() ? from : through.back());
    }

    rt::Scene scene;
    rt::Input* input = nullptr;
    rt::UIEventSystem* ui = nullptr;
    rt::ScrollRect* scroll = nullptr;
    rt::Button* below = nullptr;
    std::vector<rt::Button*> rows;
    std::vector<std::string> journal;
};

TEST_F(ScrollFixture, PositionStaysWithinTheContentAndMovesItAndTheHandle) {
    EXPECT_FLOAT_EQ(scroll->ViewportHeight(), kView);
    EXPECT_FLOAT_EQ(scroll->ContentHeight(), 10 * kRow);
    EXPECT_FLOAT_EQ(scroll->MaxScroll(), 10 * kRow - kView);
    // The handle is the view's share of the content tall: 90 of the view's 300 pixels.
    const struct {
        float asked, kept, handleY;
    } cases[] = {{350.f, 350.f, 105.f}, {-40.f, 0.f, 0.f}, {5000.f, 700.f, 210.f}, {70.f, 70.f, 21.f}};
    const rt::RectTransform& handle = *scroll->handle;
    for (const auto& c : cases) {
        scroll->SetScrollPosition(c.asked);
        EXPECT_FLOAT_EQ(scroll->scrollPosition(), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.y, -c.kept) << c.asked;
        EXPECT_FLOAT_EQ(handle.sizeDelta.y, 90.f) << c.asked;
        EXPECT_FLOAT_EQ(handle.anchoredPosition.y, c.handleY) << c.asked;
        EXPECT_TRUE(handle.gameObject().activeSelf()) << c.asked;
    }
    // A very long list keeps a handle a finger can see.
    scroll->content->sizeDelta.y = 100 * kRow;
    scroll->ScrollBy(0.f);
    EXPECT_FLOAT_EQ(handle.sizeDelta.y, scroll->minHandleHeight);
    // A content shorter than the view does not scroll at all, and shows no handle.
    scroll->content->sizeDelta.y = 200.f;
    scroll->ScrollBy(0.f);
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 0.f);
    EXPECT_FALSE(handle.gameObject().activeSelf());
    scroll->ScrollBy(50.f);
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 0.f);
}

TEST_F(ScrollFixture, OnlyTheRowsInsideTheViewTakeThePointer) {
    const struct {
        float scrolled;
        float y;         // below the view's top; beyond kView is outside it
        const char* hit; // empty: nothing
    } cases[] = {
        {0.f, 50.f, "Row0"},
        {0.f, 250.f, "Row2"},
        {230.f, 50.f, "Row2"},
        {700.f, 280.f, "Row9"},
        {230.f, 70.f, "View"}, // the gap between two rows
        // Row 3 lies under the view's lower edge, masked away, over the button below.
        {0.f, 320.f, ""},
        {0.f, 360.f, "Below"},
        {0.f, -20.f, ""}, // above the view
    };
    for (const auto& c : cases) {
        scroll->SetScrollPosition(c.scrolled);
        const rt::SceneObject* hit = ui->RaycastTarget(InView(c.y));
        EXPECT_EQ(hit ? hit->name() : "", c.hit) << c.scrolled << " " << c.y;
    }
}

TEST_F(ScrollFixture, AFingerDragsTheListAndTapsOnlyWhenItStaysPut) {
    // A tap with a little wobble presses the row.
    Drag(InView(50.f), {InView(58.f), InView(50.f)});
    EXPECT_EQ(journal, std::vector<std::string>{"Row0"});
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 0.f);

    // A drag upwards from a row, then back down a little: the list follows, nothing is clicked.
    journal.clear();
    ui->PointerDown(0, InView(250.f));
    EXPECT_TRUE(rows[2]->pressed());
    ui->PointerMove(0, InView(150.f));
    EXPECT_FALSE(rows[2]->pressed()) << "the press became a drag";
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 100.f);
    ui->PointerMove(0, InView(80.f));
    ui->PointerMove(0, InView(120.f));
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 130.f);
    ui->PointerUp(0, InView(120.f));
    EXPECT_TRUE(journal.empty());

    // Dragged from a gap and far past the end, it stops at the last row.
    ASSERT_EQ(ui->RaycastTarget(InView(70.f))->name(), "View");
    Drag(InView(70.f), {InView(-2000.f)});
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), scroll->MaxScroll());
    // A lost finger ends the drag where it was.
    ui->PointerDown(0, InView(100.f));
    ui->PointerMove(0, InView(200.f));
    ui->PointerCancel(0);
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), scroll->MaxScroll() - 100.f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ScrollFixture, ASliderInTheListKeepsItsDrag) {
    auto& o = scene.CreateObject("Slider", &scroll->content->gameObject());
    o.AddComponent<rt::RectTransform>().SetFixed({0, 0}, {0.f, 0.f}, {400.f, 40.f}, {0, 0});
    auto& slider = o.AddComponent<rt::Slider>();
    ui->PointerDown(0, InView(20.f));
    // Three quarters of the handle's travel, which runs 20 to 380 along the bar.
    ui->PointerMove(0, {kLeft + 290.f, kTop + 220.f});
    ui->PointerUp(0, {kLeft + 290.f, kTop + 220.f});
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 0.f);
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
}

TEST_F(ScrollFixture, TheWheelOverTheListScrollsItAndGoesNoFurther) {
    scroll->wheelStep = 40.f;
    input->SetScreenSize({1920.f, 1080.f}); // window pixels are canvas pixels
    int heard = 0;
    input->onWheel.AddListener([&heard](Vec2) { ++heard; });
    input->PostWheel({0.f, -2.f}, InView(100.f)); // towards the user: further down the list
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 80.f);
    input->PostWheel({0.f, 1.f}, InView(100.f));
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 40.f);
    scene.Tick(0.016f);
    EXPECT_EQ(input->WheelDelta(), Vec2{});
    EXPECT_EQ(heard, 0);
    // Anywhere else the wheel is the game's.
    input->PostWheel({0.f, 1.f}, {1500.f, 900.f});
    scene.Tick(0.016f);
    EXPECT_EQ(input->WheelDelta(), (Vec2{0.f, 1.f}));
    EXPECT_EQ(heard, 1);
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 40.f);
}

TEST_F(ScrollFixture, RowsComeIntoViewWithTheLeastScrolling) {
    const struct {
        float from;
        int row;
        float to;
        bool shownBefore;
    } cases[] = {
        {0.f, 1, 0.f, true},                             // in view already
        {0.f, 2, 0.f, true},                             // wholly in view: its bottom is at 295
        {0.f, 5, 295.f, false},                          // its bottom at the view's bottom
        {400.f, 3, 305.f, false},                        // its top at the view's top
        {0.f, 9, 695.f, false},   {0.f, 3, 95.f, false}, // starts where the view ends (row 3's top is at 305)
    };
    for (const auto& c : cases) {
        scroll->SetScrollPosition(c.from);
        EXPECT_EQ(scroll->IsInView(Row(c.row)), c.shownBefore) << c.row;
        EXPECT_EQ(rt::ScrollRect::IsScrolledOutOfView(rows[static_cast<std::size_t>(c.row)]->gameObject()), !c.shownBefore) << c.row;
        scroll->ScrollIntoView(Row(c.row));
        EXPECT_FLOAT_EQ(scroll->scrollPosition(), c.to) << c.row;
        EXPECT_TRUE(scroll->IsInView(Row(c.row))) << c.row;
    }
    // Below a row, as deep as it goes, an object shares its row's fate; outside the list, never hidden.
    auto& icon = scene.CreateObject("Icon", &rows[9]->gameObject());
    auto& deeper = scene.CreateObject("Dot", &icon);
    scroll->SetScrollPosition(0.f);
    EXPECT_TRUE(rt::ScrollRect::IsScrolledOutOfView(deeper));
    scroll->SetScrollPosition(700.f);
    EXPECT_FALSE(rt::ScrollRect::IsScrolledOutOfView(deeper));
    EXPECT_FALSE(rt::ScrollRect::IsScrolledOutOfView(below->gameObject()));
}

TEST(RectMask, NestedMasksClipTheirDescendantsToTheOverlap) {
    rt::Scene scene;
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<rt::Canvas>();
    const auto box = [&scene](rt::SceneObject& parent, const char* name, Vec2 at, Vec2 size) -> rt::SceneObject& {
        auto& o = scene.CreateObject(name, &parent);
        o.AddComponent<rt::RectTransform>().SetFixed({0, 0}, at, size, {0, 0});
        return o;
    };
    auto& outer = box(canvas, "Outer", {100, 100}, {400, 400});
    outer.AddComponent<rt::RectMask>();
    auto& inner = box(outer, "Inner", {200, -50}, {400, 200});
    inner.AddComponent<rt::RectMask>();
    box(inner, "Leaf", {0, 60}, {50, 50});
    rt::UILayout layout;
    const auto& nodes = layout.Resolve(scene, {1920, 1080});
    const auto node = [&nodes](const char* name) {
        for (const auto& n : nodes)
            if (n.object->name() == name) return n;
        ADD_FAILURE() << name;
        return rt::UILayout::Node{};
    };
    EXPECT_FALSE(node("Canvas").clipped);
    EXPECT_FALSE(node("Outer").clipped) << "a mask does not clip itself";
    EXPECT_TRUE(node("Inner").clipped);
    EXPECT_EQ(node("Inner").clip, (rt::Rect{100, 100, 400, 400}));
    EXPECT_EQ(node("Leaf").clip, (rt::Rect{300, 100, 200, 150}));
    EXPECT_TRUE(node("Leaf").Reaches({310, 120}));
    EXPECT_FALSE(node("Inner").Reaches({310, 60})) << "inside its rect, outside the mask";

    // Masks that do not overlap leave nothing.
    inner.GetComponent<rt::RectTransform>()->anchoredPosition = {500, 0};
    layout.Resolve(scene, {1920, 1080});
    EXPECT_TRUE(node("Leaf").clip.IsEmpty());
    EXPECT_FALSE(node("Leaf").Reaches({610, 120}));
}

} // namespace
