#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "runtime/SceneObject.h"
#include "runtime/Vector.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RectTransform.h"

namespace myrmica::kit {

// Small builders that give every screen the same look. Positions are reference pixels.

// A child that fills its parent (optionally with margins).
rt::SceneObject& Fill(rt::SceneObject& parent, std::string name, float margin = 0.f);
// A child box pinned at `anchor` (0..1 of the parent) with its pivot at `position` from it.
rt::SceneObject& Box(rt::SceneObject& parent, std::string name, rt::Vec2 anchor, rt::Vec2 position, rt::Vec2 size,
                     rt::Vec2 pivot = {0.5f, 0.5f});

// A rounded card with an edge.
rt::Image& Card(rt::SceneObject& object, rt::Color fill, float radius, std::optional<rt::Color> edge = std::nullopt);
// A raised card: a soft shadow below it, then the card filling `object`. Children added to
// `object` later draw over both. Returns the card's image.
rt::Image& RaisedCard(rt::SceneObject& object, rt::Color fill, float radius, std::optional<rt::Color> edge = std::nullopt);
// A label showing a term key's text in the current language.
rt::Label& Term(rt::SceneObject& object, std::string termKey, float fontSize, rt::Color color, bool bold = false);
// The smallest letters a phone player reads with ease: 14 pixels on a 1280 x 720 screen. A
// label shrinks to fit its box down to this size and no further, so a box too small for its
// text shows as an overflow instead of as unreadable letters.
inline constexpr float kSmallestFontSize = 21.f;

// A label with a literal text (numbers, names), shrinking to fit its box.
rt::Label& Text(rt::SceneObject& object, std::string text, float fontSize, rt::Color color, bool bold = false);
// An emoji picture that does not take the pointer.
rt::Image& Emoji(rt::SceneObject& object, std::string emoji);

struct ButtonStyle {
    rt::Color fill;
    rt::Color text;
    float fontSize = 40.f;
};
ButtonStyle PrimaryButton();
ButtonStyle SecondaryButton();

// A rounded button with a localized caption in a child "Text"; returns the button.
rt::Button& Button(rt::SceneObject& object, std::string termKey, const ButtonStyle& style, std::string_view emoji = {});

} // namespace myrmica::kit
