/*
 * Builds the shared pieces of the game's panels out of kit boxes: a shaded overlay with a title
 * and a wired close control, tile buttons with an emoji and caption, and left-aligned text. The
 * builders return references to objects placed under the given parent, and callers add content and
 * wiring through them. Offsets are measured from an anchor, with y growing downwards.
 */
#include "scene/PanelKit.h"

#include "runtime/Scene.h"
#include "scene/ControlWiring.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/OverlayPanel.h"

namespace myrmica::panelkit {

Overlay MakeOverlay(rt::SceneObject& parent, std::string name, std::string titleKey, float width, float height) {
    auto& root = kit::Fill(parent, std::move(name));
    root.AddComponent<rt::Image>(palette::kShade, rt::Picture::Box()); // takes the pointer
    auto& card = kit::Box(root, "Card", {0.5f, 0.5f}, {}, {width, height});
    kit::Card(card, palette::kCard, palette::kCardRadius, palette::kCardEdge);
    // The title is 240 narrower than the card, leaving 120 at each side: the close control's 96
    // plus its 24 from the edge. Cards must therefore be wider than 240.
    auto& title = kit::Box(card, "Title", {0.5f, 0.f}, {0.f, 30.f}, {width - 240.f, 80.f}, {0.5f, 0.f});
    kit::Term(title, std::move(titleKey), 54.f, palette::kSand, true);
    auto& panel = root.AddComponent<OverlayPanel>();
    auto& close = CloseButton(card);
    wiring::Wire(close, [&panel] { panel.Close(); });
    panel.closeButton = &close;
    root.SetActive(false);
    return {root, card, panel};
}

rt::Button& CloseButton(rt::SceneObject& card) {
    auto& o = kit::Box(card, "closeButton", {1.f, 0.f}, {-24.f, 24.f}, {96.f, 96.f}, {1.f, 0.f});
    // The radius of 48 is half the side of 96, which makes the control round.
    kit::Card(o, palette::kEarthLight, 48.f, rt::Color{1, 1, 1, 0.18f});
    auto& button = o.AddComponent<rt::Button>();
    auto& icon = kit::Box(o, "Icon", {0.5f, 0.5f}, {}, {56.f, 56.f});
    kit::Emoji(icon, "✖️");
    return button;
}

rt::Button& TileButton(rt::SceneObject& parent, std::string name, float x, float width, std::string captionKey, std::string_view emoji) {
    auto& o = kit::Box(parent, std::move(name), {0.f, 0.5f}, {x, 0.f}, {width, 150.f}, {0.f, 0.5f});
    kit::Card(o, palette::kEarthLight, palette::kButtonRadius, rt::Color{1, 1, 1, 0.18f});
    auto& button = o.AddComponent<rt::Button>();
    // In the height of 150 the icon covers 8 to 64 and the caption 68 to 146, so they stay 4
    // apart.
    auto& icon = kit::Box(o, "Icon", {0.5f, 0.f}, {0.f, 8.f}, {56.f, 56.f}, {0.5f, 0.f});
    kit::Emoji(icon, std::string(emoji));
    // Room for three short lines: captions break between words rather than shrink.
    auto& caption = kit::Box(o, "Text", {0.5f, 1.f}, {0.f, -4.f}, {width - 12.f, 78.f}, {0.5f, 1.f});
    kit::Term(caption, std::move(captionKey), 28.f, palette::kCream, true);
    return button;
}

// Needs a child named "Text" that carries a Label, as TileButton makes; both lookups are
// dereferenced directly, so that name must not change.
rt::Label& CaptionOf(rt::Button& button) { return *button.gameObject().Find("Text")->GetComponent<rt::Label>(); }

rt::Label& LeftTerm(rt::SceneObject& card, std::string name, std::string key, rt::Vec2 position, rt::Vec2 size, float fontSize) {
    auto& o = kit::Box(card, std::move(name), {0.f, 0.f}, position, size, {0.f, 0.f});
    auto& label = kit::Term(o, std::move(key), fontSize, palette::kCream);
    label.horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    return label;
}

} // namespace myrmica::panelkit
