#pragma once
#include <string>

#include "runtime/Component.h"
#include "runtime/Vector.h"

namespace rt {

// A text in the UI, drawn inside its object's rect. The text may hold rich-text tags (see
// RichText) unless `richText` is off. Sizes are reference pixels.
class Label : public Component {
public:
    enum class HorizontalAlignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };

    Label() = default;
    explicit Label(std::string t, float size = 36.f) : text(std::move(t)), fontSize(size) {}

    std::string text;
    float fontSize = 36.f;
    Color color{0.1f, 0.1f, 0.1f, 1.f};
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool bold = false;
    bool wordWrap = true;
    bool richText = true;
    // Shrink the font (down to minFontSize) until the text fits the rect; the renderer does it
    // with the real font metrics.
    bool autoShrink = false;
    float minFontSize = 12.f;
    bool raycastTarget = false;
};

} // namespace rt
