/*
 * Builds the panel that offers rooms and the button that toggles the build view. The grid is sized
 * from BuildPanel::OfferedKinds(), and each entry's button, group, card and cost label are handed
 * to the BuildPanel component, while names and descriptions are bound to text keys made from the
 * room type's name. Clicks go through wiring::Wire, so the game screen is refreshed after each
 * one. The panel has to be built first, as the build control takes its object.
 */
#include "scene/BuildPanelCard.h"

#include <string>

#include "nest/BuildLogic.h"
#include "runtime/ui/CanvasGroup.h"
#include "scene/ControlWiring.h"
#include "scene/Palette.h"
#include "scene/RoomIcons.h"
#include "scene/UiKit.h"
#include "ui/BuildPanel.h"
#include "ui/BuildView.h"
#include "ui/CameraControl.h"
#include "ui/LocalizedText.h"

namespace myrmica {

namespace {

// Places a text box by its top-left corner, relative to the parent's top-left. The label starts
// empty: the caller adds a LocalizedText or, as for the cost, leaves the text to the holder of the
// label.
rt::Label& LeftText(rt::SceneObject& parent, std::string name, rt::Vec2 at, rt::Vec2 size, float fontSize, rt::Color color, bool bold) {
    auto& o = kit::Box(parent, std::move(name), {0.f, 0.f}, at, size, {0.f, 0.f});
    auto& label = kit::Text(o, {}, fontSize, color, bold);
    label.horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    label.verticalAlignment = rt::Label::VerticalAlignment::Top;
    return label;
}

} // namespace

rt::SceneObject& BuildPanelCard(rt::SceneObject& gameCanvas, BuildLogic& rooms) {
    // Three columns of four, so that the panel ends above the action bar with every text at a
    // readable size; it moves to the side of the nest away from the picked cell.
    constexpr int kColumns = 3;
    constexpr float kEntryW = 384.f, kEntryH = 156.f, kGap = 8.f;
    constexpr float kHeader = 76.f;
    // Integer division rounded up, so a partly filled last row still counts: 10 kinds give (10 +
    // 2) / 3 = 4 rows, 9 give 3.
    const int rows = (static_cast<int>(BuildPanel::OfferedKinds().size()) + kColumns - 1) / kColumns;
    // One gap more than there are columns, for both outer edges: 3 * 384 + 4 * 8 = 1184. The
    // height below follows the same idea: with 4 rows it is 76 + 4 * 164 + 8 = 740.
    const float width = kColumns * kEntryW + (kColumns + 1) * kGap;
    const float height = kHeader + static_cast<float>(rows) * (kEntryH + kGap) + kGap;
    auto& root = kit::Box(gameCanvas, "BuildPanel", {1.f, 0.f}, {-24.f, 124.f}, {width, height}, {1.f, 0.f});
    kit::RaisedCard(root, palette::kCard, palette::kCardRadius, palette::kCardEdge);
    auto& panel = root.AddComponent<BuildPanel>();
    // Set before the loop below, which paints the cards with cardColor.
    panel.cardColor = palette::kEarth;
    panel.greyedColor = rt::Color::Rgb(78, 70, 64);

    auto& title = kit::Box(root, "Title", {0.f, 0.f}, {28.f, 10.f}, {width - 140.f, 60.f}, {0.f, 0.f});
    kit::Term(title, "Build/Title", 40.f, palette::kSand, true).horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    auto& close = kit::Box(root, "closeButton", {1.f, 0.f}, {-14.f, 4.f}, {68.f, 68.f}, {1.f, 0.f});
    kit::Card(close, palette::kEarthLight, 34.f, rt::Color{1, 1, 1, 0.18f});
    wiring::Wire(close.AddComponent<rt::Button>(), [&panel] { panel.Close(); });
    kit::Emoji(kit::Box(close, "Icon", {0.5f, 0.5f}, {}, {38.f, 38.f}), "✖️");

    auto& buttons = kit::Box(root, "BuildButtons", {0.f, 0.f}, {0.f, kHeader}, {width, height - kHeader}, {0.f, 0.f});
    // The panel and the build logic must point at the same holder object.
    panel.holdsBuildButtons = &buttons;
    rooms.holdsBuildButtons = &buttons;
    int i = 0;
    for (RoomType kind : BuildPanel::OfferedKinds()) {
        // Entries fill row by row. Entry 4 lands in column 1 of row 1: x = 8 + 1 * 392 = 400 and y
        // = 1 * 164 = 164, measured from the holder below the header.
        const float x = kGap + static_cast<float>(i % kColumns) * (kEntryW + kGap);
        const float y = static_cast<float>(i / kColumns) * (kEntryH + kGap);
        const std::string name = RoomTypeName(kind);
        auto& entry = kit::Box(buttons, name + "Button", {0.f, 0.f}, {x, y}, {kEntryW, kEntryH}, {0.f, 0.f});
        auto& card = kit::Card(entry, panel.cardColor, palette::kButtonRadius, rt::Color{1, 1, 1, 0.14f});
        auto& button = entry.AddComponent<rt::Button>();
        auto& look = entry.AddComponent<rt::CanvasGroup>();
        // `kind` is captured by value because the loop variable is gone when the click comes;
        // `panel` is a component on the root and is held by reference, so it must live as long as
        // the button.
        wiring::Wire(button, [&panel, kind] { panel.Choose(kind); });
        kit::Emoji(kit::Box(entry, "Icon", {0.f, 0.f}, {12.f, 10.f}, {52.f, 52.f}, {0.f, 0.f}), RoomEmoji(kind));
        auto& roomName = LeftText(entry, "Name", {74.f, 6.f}, {kEntryW - 84.f, 36.f}, 28.f, palette::kCream, true);
        roomName.gameObject().AddComponent<LocalizedText>("Rooms/" + name);
        auto& cost = LeftText(entry, "Cost", {74.f, 42.f}, {kEntryW - 84.f, 30.f}, 24.f, palette::kAmber, true);
        // Three lines of the longest description.
        auto& info = LeftText(entry, "Description", {14.f, 76.f}, {kEntryW - 28.f, 76.f}, 21.f, palette::kSand, false);
        info.gameObject().AddComponent<LocalizedText>("RoomInfo/" + name);
        // The entry refers to the components by address, so the panel can restyle them without
        // searching the hierarchy.
        panel.entries.push_back({kind, &button, &look, &card, &cost});
        ++i;
    }
    // Hidden only once the whole tree is built and registered.
    root.SetActive(false);
    return root;
}

// Builds the hint bar and the toggle button, both 124 pixels below the top edge. The hint starts
// hidden and is handed to the BuildView together with the camera control and the panel.
void BuildBuildControl(rt::SceneObject& gameCanvas, CameraControl& control, rt::SceneObject& buildPanel) {
    auto& hint = kit::Box(gameCanvas, "buildHint", {0.5f, 0.f}, {0.f, 124.f}, {860.f, 72.f}, {0.5f, 0.f});
    kit::Card(hint, palette::kCard.WithAlpha(0.9f), 36.f, palette::kCardEdge).raycastTarget = false;
    auto& hintText = kit::Fill(hint, "Text", 10.f);
    kit::Term(hintText, "Build/Hint", 32.f, palette::kCream, true);
    hint.SetActive(false);

    auto& object = kit::Box(gameCanvas, "buildButton", {0.f, 0.f}, {24.f, 124.f}, {300.f, 104.f}, {0.f, 0.f});
    auto& button = kit::Button(object, "Build/Open", kit::PrimaryButton(), "🔨");
    auto& view = object.AddComponent<BuildView>();
    view.cameraControl = &control;
    view.buildPanel = &buildPanel;
    // The caption is looked up as the child named "Text" that kit::Button puts on the object, so
    // the button has to be made before this line.
    view.caption = object.Find("Text")->GetComponent<LocalizedText>();
    view.hint = &hint;
    wiring::Wire(button, [&view] { view.Toggle(); });
}

} // namespace myrmica
