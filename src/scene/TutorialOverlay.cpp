/*
 * Builds the tutorial as a stack of pages in one card under a full-screen shade, all created up
 * front and hidden. TutorialControl receives the pages, the shade and the close button and works
 * with them from then on.
 */
#include "scene/TutorialOverlay.h"

#include <array>
#include <string>
#include <string_view>

#include "runtime/ui/Canvas.h"
#include "scene/ControlWiring.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/OverlayPanel.h"
#include "ui/TutorialControl.h"

namespace myrmica {

namespace {

// One screen: its texts are "Tutorial/<name>Title" and "Tutorial/<name>Text".
struct ScreenContent {
    std::string_view name;
    // Shown from left to right; BuildScreen's placing counts on there being three.
    std::array<std::string_view, 3> pictures;
};

// By screen number. Screen 6 belongs to no place key and stays an empty page.
constexpr std::array<ScreenContent, 15> kScreens{{
    {"Start", {"👑", "🐜", "🥚"}},
    {"Scout", {"🗺️", "🐜", "🔍"}},
    {"Enemy", {"🪲", "⚔️", "🕷️"}},
    {"Harvest", {"🍂", "🐜", "🍄"}},
    {"Build", {"⛏️", "🏠", "🪵"}},
    {"Eggs", {"🥚", "🐛", "🐜"}},
    {{}, {}},
    {"Dead", {"💀", "🐜", "🧹"}},
    {"Health", {"🏚️", "🔧", "❤️"}},
    {"Winter", {"❄️", "⛄", "🏠"}},
    {"Drones", {"👑", "🐜", "🌸"}},
    {"Food", {"🍯", "🐜", "🍖"}},
    {"Saving", {"💾", "⚠️", "📱"}},
    {"Empty", {"🍂", "🚩", "🐜"}},
    {"Overflow", {"📦", "📈", "🏠"}},
}};

constexpr rt::Vec2 kCardSize{1400.f, 840.f};
constexpr float kPictureSize = 170.f;
// Measured from centre to centre, so pictures 170 wide stand 80 apart.
constexpr float kPictureGap = 250.f;

void BuildScreen(rt::SceneObject& screen, const ScreenContent& content) {
    // An unnamed entry leaves its page empty, but the page itself still exists and keeps its
    // number.
    if (content.name.empty()) return;
    const std::string key = "Tutorial/" + std::string(content.name);
    auto& title = kit::Box(screen, "Title", {0.5f, 0.f}, {0.f, 50.f}, {1240.f, 100.f}, {0.5f, 0.f});
    kit::Term(title, key + "Title", 64.f, palette::kAmber, true);
    auto& pictures = kit::Box(screen, "Pictures", {0.5f, 0.f}, {0.f, 175.f}, {3 * kPictureGap, kPictureSize}, {0.5f, 0.f});
    for (std::size_t i = 0; i < content.pictures.size(); ++i) {
        // Centres the middle picture: indexes 0, 1 and 2 give -250, 0 and 250.
        const float x = (static_cast<float>(i) - 1.f) * kPictureGap;
        auto& picture = kit::Box(pictures, "Picture" + std::to_string(i), {0.5f, 0.5f}, {x, 0.f}, {kPictureSize, kPictureSize});
        kit::Emoji(picture, std::string(content.pictures[i]));
    }
    auto& text = kit::Box(screen, "Text", {0.5f, 0.f}, {0.f, 380.f}, {1220.f, 280.f}, {0.5f, 0.f});
    kit::Term(text, key + "Text", 42.f, palette::kCream);
}

} // namespace

TutorialControl& BuildTutorialOverlay(rt::Scene& scene, int sortingOrder) {
    auto& canvas = scene.CreateObject("TutorialCanvas");
    canvas.AddComponent<rt::Canvas>().sortingOrder = sortingOrder;
    auto& control = canvas.AddComponent<TutorialControl>();

    // The shade takes every tap, so nothing behind the open screen can be pressed.
    auto& master = kit::Fill(canvas, "tutMaster");
    // Lies over every screen while shown: only its own close control can be used.
    auto& overlay = master.AddComponent<OverlayPanel>();
    kit::Card(master, palette::kShade, 0.f);
    auto& card = kit::Box(master, "Card", {0.5f, 0.5f}, {0.f, 0.f}, kCardSize);
    kit::Card(card, palette::kCard, palette::kCardRadius, palette::kCardEdge);
    // Pages are added in table order, the empty one included, so an index in tutScreens equals the
    // screen number; leaving one out would shift all later ones.
    for (std::size_t i = 0; i < kScreens.size(); ++i) {
        auto& screen = kit::Fill(card, "Screen" + std::to_string(i));
        BuildScreen(screen, kScreens[i]);
        screen.SetActive(false);
        control.tutScreens.emplace_back(&screen);
    }

    // Made after the pages, so it lies over them. Its top edge is at 840 - 50 - 120 = 670, just
    // below the text box, which ends at 660.
    auto& close = kit::Box(card, "closeButton", {0.5f, 1.f}, {0.f, -50.f}, {480.f, 120.f}, {0.5f, 1.f});
    auto& closeButton = kit::Button(close, "Tutorial/Close", kit::PrimaryButton(), "👍");
    // Hides the shade first and then tells the control. tutMaster is read at the press, so it may
    // be set further down.
    wiring::Wire(closeButton, [&control] {
        if (auto* shown = control.tutMaster.get()) shown->SetActive(false);
        control.TutorialClosed();
    });
    control.closeButton = &closeButton;
    overlay.closeButton = &closeButton;
    control.tutMaster = &master;
    master.SetActive(false);
    return control;
}

} // namespace myrmica
