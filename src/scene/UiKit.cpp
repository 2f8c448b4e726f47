/*
 * Builds the pieces of a screen as scene objects with components, so that colours, radii and font
 * limits are set in one place. Fill and Box create a positioned child. Card, Text, Term and Emoji
 * add components to an object that the caller has already placed, and RaisedCard and Button
 * combine these steps.
 */
#include "scene/UiKit.h"

#include "runtime/Scene.h"
#include "scene/Palette.h"
#include "ui/LocalizedText.h"

namespace myrmica::kit {

// One margin serves all four sides: with a margin of 10, a parent 200 wide gives a child 180 wide.
rt::SceneObject& Fill(rt::SceneObject& parent, std::string name, float margin) {
    auto& o = parent.scene().CreateObject(std::move(name), &parent);
    o.AddComponent<rt::RectTransform>().SetStretch(margin, margin, margin, margin);
    return o;
}

rt::SceneObject& Box(rt::SceneObject& parent, std::string name, rt::Vec2 anchor, rt::Vec2 position, rt::Vec2 size, rt::Vec2 pivot) {
    auto& o = parent.scene().CreateObject(std::move(name), &parent);
    o.AddComponent<rt::RectTransform>().SetFixed(anchor, position, size, pivot);
    return o;
}

// The edge width is set even when no edge colour is given, so a colour assigned to the returned
// image later gets the same 3 pixel edge.
rt::Image& Card(rt::SceneObject& object, rt::Color fill, float radius, std::optional<rt::Color> edge) {
    auto& image = object.AddComponent<rt::Image>(fill, rt::Picture::Rounded(radius));
    image.outlineColor = edge;
    image.outlineWidth = 3.f;
    return image;
}

// The image goes on the child "Body", not on the object itself, because the shadow must be an
// earlier sibling to be drawn beneath it. Whoever needs the card's image must use the returned
// one.
rt::Image& RaisedCard(rt::SceneObject& object, rt::Color fill, float radius, std::optional<rt::Color> edge) {
    auto& shadow = object.scene().CreateObject("Shadow", &object);
    // A little larger and lower than the card, as if lit from above.
    shadow.AddComponent<rt::RectTransform>().SetStretch(-6.f, 2.f, -6.f, -16.f);
    shadow.AddComponent<rt::Image>(palette::kShade, rt::Picture::Rounded(radius + 6.f)).raycastTarget = false;
    auto& body = object.scene().CreateObject("Body", &object);
    body.AddComponent<rt::RectTransform>().SetStretch();
    return Card(body, fill, radius, edge);
}

rt::Label& Term(rt::SceneObject& object, std::string termKey, float fontSize, rt::Color color, bool bold) {
    // The label starts with no text; the LocalizedText on the same object supplies it from the
    // key.
    auto& label = Text(object, {}, fontSize, color, bold);
    object.AddComponent<LocalizedText>(std::move(termKey));
    return label;
}

rt::Label& Text(rt::SceneObject& object, std::string text, float fontSize, rt::Color color, bool bold) {
    auto& label = object.AddComponent<rt::Label>(std::move(text), fontSize);
    label.color = color;
    label.bold = bold;
    label.autoShrink = true;
    label.minFontSize = kSmallestFontSize;
    return label;
}

rt::Image& Emoji(rt::SceneObject& object, std::string emoji) {
    auto& image = object.AddComponent<rt::Image>(rt::Color{}, rt::Picture::FromEmoji(std::move(emoji)));
    image.raycastTarget = false;
    return image;
}

ButtonStyle PrimaryButton() { return {palette::kAmber, palette::kInk, 44.f}; }
ButtonStyle SecondaryButton() { return {palette::kEarthLight, palette::kCream, 40.f}; }

rt::Button& Button(rt::SceneObject& object, std::string termKey, const ButtonStyle& style, std::string_view emoji) {
    Card(object, style.fill, palette::kButtonRadius, rt::Color{1, 1, 1, 0.18f});
    auto& button = object.AddComponent<rt::Button>();
    float textLeft = 24.f;
    if (!emoji.empty()) {
        auto& icon = Box(object, "Icon", {0.f, 0.5f}, {24.f, 0.f}, {64.f, 64.f}, {0.f, 0.5f});
        Emoji(icon, std::string(emoji));
        // The icon spans 24 to 88 from the left edge, so starting the text at 100 leaves a gap of
        // 12. In a button 400 wide the caption then gets 276, against 352 without an icon.
        textLeft = 100.f;
    }
    auto& caption = object.scene().CreateObject("Text", &object);
    caption.AddComponent<rt::RectTransform>().SetStretch(textLeft, 8.f, 24.f, 8.f);
    Term(caption, std::move(termKey), style.fontSize, style.text, true);
    return button;
}

} // namespace myrmica::kit
