#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Scene.h"
#include "runtime/input/Input.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/UIEventSystem.h"

namespace {

using rt::Vec2;

// A nest screen in miniature: a full-screen panel at the back, two overlapping buttons, an
// overlay canvas with a pop-up card, and a volume slider. Every button press, release and
// click lands in the journal.
class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        input = &rt::Input::Of(scene);
        ui = scene.Instance<rt::UIEventSystem>();
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<rt::Canvas>();
        background = &Box(canvas, "Background", {0, 0}, {1920, 1080});
        background->GetComponent<rt::Image>()->raycastTarget = false;
        lay = &MakeButton(canvas, "LayEgg", {100, 900}, {200, 100});
        // Drawn after LayEgg and overlapping its right half.
        hatch = &MakeButton(canvas, "Hatch", {200, 900}, {200, 100});
        // A button whose picture is a child image and whose label is not a raycast target.
        auto& build = scene.CreateObject("Build", &canvas);
        build.AddComponent<rt::RectTransform>().SetFixed({0, 0}, {500, 900}, {200, 100}, {0, 0});
        buildButton = &build.AddComponent<rt::Button>();
        Box(build, "Icon", {0, 0}, {200, 100});
        auto& label = scene.CreateObject("Label", &build);
        label.AddComponent<rt::Label>("Build");
        Listen(*buildButton, "Build");

        auto& overlay = scene.CreateObject("Overlay");
        overlay.AddComponent<rt::Canvas>().sortingOrder = 10;
        card = &Box(overlay, "Card", {50, 850}, {400, 300});
        card->SetActive(false);
        close = &MakeButton(*card, "Close", {0, 0}, {64, 64});

        auto& sliderObject = Box(canvas, "Volume", {1000, 500}, {400, 40});
        slider = &sliderObject.AddComponent<rt::Slider>();
        slider->minValue = 0;
        slider->maxValue = 10;
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }

    rt::SceneObject& Box(rt::SceneObject& parent, std::string name, Vec2 topLeft, Vec2 size) {
        auto& o = scene.CreateObject(std::move(name), &parent);
        o.AddComponent<rt::RectTransform>().SetFixed({0, 0}, topLeft, size, {0, 0});
        o.AddComponent<rt::Image>();
        return o;
    }
    rt::Button& MakeButton(rt::SceneObject& parent, std::string name, Vec2 topLeft, Vec2 size) {
        auto& o = Box(parent, name, topLeft, size);
        auto& b = o.AddComponent<rt::Button>();
        Listen(b, name);
        return b;
    }
    void Listen(rt::Button& b, const std::string& name) {
        b.onPointerDown.AddListener([this, name] { journal.push_back(name + ".down"); });
        b.onPointerUp.AddListener([this, name] { journal.push_back(name + ".up"); });
        b.onClick.AddListener([this, name] { journal.push_back(name + ".click"); });
    }
    void Tap(Vec2 at, Vec2 releaseAt) {
        ui->PointerDown(0, at);
        ui->PointerUp(0, releaseAt);
    }
    void Tap(Vec2 at) { Tap(at, at); }

    rt::Scene scene;
    rt::Input* input = nullptr;
    rt::UIEventSystem* ui = nullptr;
    rt::SceneObject* background = nullptr;
    rt::SceneObject* card = nullptr;
    rt::Button* lay = nullptr;
    rt::Button* hatch = nullptr;
    rt::Button* buildButton = nullptr;
    rt::Button* close = nullptr;
    rt::Slider* slider = nullptr;
    std::vector<std::string> journal;
    std::vector<float> values;
};

using Journal = std::vector<std::string>;

TEST_F(UIFixture, TheTopmostTargetGetsThePointer) {
    Tap({150, 950}); // LayEgg only
    Tap({250, 950}); // both: Hatch draws later, so it is on top
    Tap({600, 950}); // the child icon hands the press to its parent button
    EXPECT_EQ(journal, (Journal{"LayEgg.down", "LayEgg.up", "LayEgg.click", "Hatch.down", "Hatch.up", "Hatch.click", "Build.down",
                                "Build.up", "Build.click"}));
    // The background is no raycast target: the pointer is not over the UI there.
    EXPECT_FALSE(ui->IsPointerOverUI({900, 300}));
    EXPECT_EQ(ui->RaycastTarget({150, 950})->name(), "LayEgg");

    // The overlay canvas sorts above, even though it comes later in no particular order.
    journal.clear();
    card->SetActive(true);
    Tap({80, 880});  // Close, over LayEgg and the card
    Tap({300, 950}); // the card itself blocks the buttons under it
    EXPECT_EQ(journal, (Journal{"Close.down", "Close.up", "Close.click"}));
    EXPECT_EQ(ui->RaycastTarget({300, 950})->name(), "Card");
}

TEST_F(UIFixture, ClickOnlyWhenReleasedOverTheSameInteractableButton) {
    Tap({150, 950}, {150, 300}); // dragged off
    Tap({150, 950}, {350, 950}); // released over another button
    EXPECT_EQ(journal, (Journal{"LayEgg.down", "LayEgg.up", "LayEgg.down", "LayEgg.up"}));

    journal.clear();
    lay->interactable = false;
    Tap({150, 950});
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(lay->Click());
    EXPECT_EQ(lay->CurrentTint(), lay->colors.disabled);

    // Disabled while held: released without a click.
    lay->interactable = true;
    ui->PointerDown(0, {150, 950});
    EXPECT_TRUE(lay->pressed());
    EXPECT_EQ(lay->CurrentTint(), lay->colors.pressed);
    lay->interactable = false;
    ui->PointerUp(0, {150, 950});
    EXPECT_FALSE(lay->pressed());
    EXPECT_EQ(journal, (Journal{"LayEgg.down", "LayEgg.up"}));

    // A cancelled pointer never clicks.
    journal.clear();
    hatch->gameObject().SetActive(false);
    lay->interactable = true;
    ui->PointerDown(3, {250, 950});
    ui->PointerCancel(3);
    EXPECT_EQ(journal, (Journal{"LayEgg.down", "LayEgg.up"}));
}

TEST_F(UIFixture, CanvasGroupsBlockOrPassThePointer) {
    auto& group = lay->gameObject().AddComponent<rt::CanvasGroup>();
    group.interactable = false;
    Tap({150, 950});
    EXPECT_TRUE(journal.empty()); // hit, but not interactable
    EXPECT_TRUE(ui->IsPointerOverUI({150, 950}));
    EXPECT_FALSE(lay->IsInteractable());
    EXPECT_FALSE(lay->Click());

    group.interactable = true;
    group.blocksRaycasts = false;
    EXPECT_FALSE(ui->IsPointerOverUI({150, 950})); // passes through to the world
    Tap({250, 950});
    EXPECT_EQ(journal, (Journal{"Hatch.down", "Hatch.up", "Hatch.click"}));

    // A disabled group counts for nothing; a group on the canvas covers everything.
    journal.clear();
    group.SetEnabled(false);
    scene.Find("Canvas")->AddComponent<rt::CanvasGroup>().interactable = false;
    EXPECT_FALSE(hatch->Click());
    EXPECT_FALSE(buildButton->IsInteractable());
}

TEST_F(UIFixture, ClickFromCodeHonoursTheSameRules) {
    EXPECT_TRUE(lay->Click());
    lay->gameObject().SetActive(false);
    EXPECT_FALSE(lay->Click());
    lay->gameObject().SetActive(true);
    lay->SetEnabled(false);
    EXPECT_FALSE(lay->Click());
    EXPECT_EQ(journal, (Journal{"LayEgg.click"}));
}

// The mouse over a button draws it highlighted: only the topmost one, none once the mouse has
// moved off it or out of the window, and never a button that cannot be used.
TEST_F(UIFixture, TheButtonUnderTheMouseIsHighlighted) {
    const auto hover = [this](Vec2 at) { ui->Hover(&at); };
    hover({150, 950});
    EXPECT_TRUE(lay->hovered());
    EXPECT_EQ(lay->CurrentTint(), lay->colors.highlighted);
    hover({250, 950}); // where Hatch lies over LayEgg
    EXPECT_FALSE(lay->hovered());
    EXPECT_TRUE(hatch->hovered());
    hover({600, 950}); // Build's picture is its child
    EXPECT_FALSE(hatch->hovered());
    EXPECT_EQ(hatch->CurrentTint(), hatch->colors.normal);
    EXPECT_TRUE(buildButton->hovered());
    buildButton->interactable = false;
    EXPECT_EQ(buildButton->CurrentTint(), buildButton->colors.disabled);
    ui->Hover(nullptr);
    EXPECT_FALSE(buildButton->hovered());
    EXPECT_TRUE(journal.empty()) << "hovering presses nothing";
}

TEST_F(UIFixture, SliderClampsAndFollowsTheDrag) {
    slider->SetValue(15);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetValue(-1);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->SetValue(0); // unchanged: no notification
    EXPECT_EQ(values, (std::vector<float>{10, 0}));

    values.clear();
    // The handle travels between the bar's ends inset by half its thickness: 1020 to 1380.
    ui->PointerDown(0, {1110, 520}); // a quarter along
    ui->PointerMove(0, {1290, 520});
    ui->PointerMove(0, {2000, 100}); // past the end, off the bar: still dragging
    ui->PointerUp(0, {2000, 100});
    ui->PointerMove(0, {1000, 520}); // released: no more changes
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10}));

    values.clear();
    slider->wholeNumbers = true;
    slider->SetValue(2.5f); // halves go to the even neighbour
    EXPECT_FLOAT_EQ(slider->value(), 2);
    slider->direction = rt::Slider::Direction::RightToLeft;
    EXPECT_FLOAT_EQ(slider->ValueAt({1000, 500, 400, 40}, {1100, 520}), 8);
    slider->interactable = false;
    ui->PointerDown(0, {1300, 520});
    ui->PointerUp(0, {1300, 520});
    EXPECT_EQ(values, (std::vector<float>{2}));

    // The range may be set after the value: the value reads inside it.
    slider->minValue = 5;
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0);
}

TEST_F(UIFixture, TheInputHubKeepsUIPointersAwayFromGestures) {
    std::vector<rt::Gesture::Kind> gestures;
    input->onGesture.AddListener([&](const rt::Gesture& g) { gestures.push_back(g.kind); });
    // Window 960 x 540: canvas points are twice the window pixels.
    input->SetScreenSize({960, 540});
    input->PostPointer(0, rt::PointerPhase::Down, {75, 475}); // LayEgg at (150, 950)
    scene.Tick(0.016f);
    EXPECT_TRUE(input->IsPointerTakenByUI(0));
    EXPECT_TRUE(input->IsPointerOverUI(0));
    input->PostPointer(0, rt::PointerPhase::Up, {75, 475});
    EXPECT_EQ(journal, (Journal{"LayEgg.down", "LayEgg.up", "LayEgg.click"}));
    EXPECT_TRUE(gestures.empty());

    // On the world (the background lets it through) the same tap is a gesture.
    input->PostPointer(0, rt::PointerPhase::Down, {450, 150});
    input->PostPointer(0, rt::PointerPhase::Up, {450, 150});
    EXPECT_EQ(gestures, (std::vector<rt::Gesture::Kind>{rt::Gesture::Kind::Tap}));
    EXPECT_FALSE(input->IsPointerTakenByUI(0));
    EXPECT_FALSE(input->IsScreenPointOverUI({450, 150}));

    // A drag that starts on the slider belongs to the slider.
    input->PostPointer(1, rt::PointerPhase::Down, {555, 260}); // a quarter along the handle's travel
    input->PostPointer(1, rt::PointerPhase::Move, {700, 260});
    input->PostPointer(1, rt::PointerPhase::Up, {700, 260});
    EXPECT_EQ(values, (std::vector<float>{2.5f, 10}));
    EXPECT_EQ(gestures.size(), 1u);
}

} // namespace
