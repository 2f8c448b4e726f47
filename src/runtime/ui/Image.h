#pragma once
#include <optional>

#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/render/Picture.h"

namespace rt {

// A picture in the UI filling its object's rect: a plain or rounded rect (panels are
// rounded images), a circle, an emoji or a named image, tinted by `color`. A fill amount
// below 1 shows only part of it: horizontal from the left, vertical from the bottom, radial
// clockwise from the top. A raycast target takes the pointer (and so blocks what lies below).
class Image : public Component {
public:
    enum class FillMethod { Horizontal, Vertical, Radial };

    Image() = default;
    explicit Image(Color c, Picture p = Picture::Box()) : color(c), picture(std::move(p)) {}

    Color color{};
    Picture picture;
    float fillAmount = 1.f;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = true; // emoji and named images keep their shape inside the rect
    bool raycastTarget = true;
    std::optional<Color> outlineColor;
    float outlineWidth = 2.f; // reference pixels, used with outlineColor
    float rotation = 0.f;     // degrees clockwise on screen about the rect's centre; emoji and named images only
};

} // namespace rt
