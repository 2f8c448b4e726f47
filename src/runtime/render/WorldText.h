#pragma once
#include <optional>
#include <string>

#include "runtime/Component.h"
#include "runtime/Vector.h"

namespace rt {

// Text placed in the world (tile captions, numbers over the nest), drawn by the cameras that
// show its object's layer, sorted with the sprites by `sortingOrder`. The text may hold the
// rich-text tags of RichText. It is anchored on its object's position: horizontally by
// `alignment`, vertically centred.
class WorldText final : public Component {
public:
    enum class Alignment { Left, Center, Right };

    WorldText() = default;
    explicit WorldText(std::string t, float sizeInWorldUnits = 10.f) : text(std::move(t)), fontSize(sizeInWorldUnits) {}

    std::string text;
    float fontSize = 10.f; // height of a line in world units
    Color color{};
    Alignment alignment = Alignment::Center;
    bool bold = false;
    int sortingOrder = 0;
    std::optional<Color> outlineColor;
    bool visible = true;

    bool IsDrawn() const { return visible && !text.empty() && IsActiveAndEnabled(); }
};

} // namespace rt
