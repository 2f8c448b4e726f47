#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "runtime/SceneObject.h"
#include "runtime/Vector.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

namespace myrmica {
class ModelBinding;
class Tile;
} // namespace myrmica

// The parts the map's pop-up cards share: the card itself, the tile's header, buttons and the
// number chooser, in the look of UiKit.
namespace myrmica::mapcards {

inline constexpr float kCardWidth = 820.f;

// A pop-up card: a raised card with a title and a close control at the top right, on the
// half of the map away from its tile, so the map and the tile stay visible beside it.
struct Card {
    rt::SceneObject& root;
    rt::SceneObject& body;
    rt::Button& close;
};
Card MakeCard(rt::SceneObject& screen, std::string name, std::string titleKey, float height, float width = kCardWidth);

// A left-aligned label at a position from the parent's top-left: a literal text, or a term
// when `term` is given.
rt::Label& LeftText(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, float fontSize, rt::Color color,
                    std::string term = {});

// The tile's picture and what it holds, under the title.
void TileHeader(rt::SceneObject& body, ModelBinding& binding, std::function<const Tile*()> tile);

// A button pinned at its bottom-left corner, `position` from the parent's bottom-left.
rt::Button& CardButton(rt::SceneObject& parent, std::string name, std::string term, rt::Vec2 position, rt::Vec2 size, bool primary,
                       std::string_view emoji = {});

// The number chooser: minus, the chosen number, plus.
struct Chooser {
    rt::Button& minus;
    rt::Button& plus;
};
Chooser MakeChooser(rt::SceneObject& body, ModelBinding& binding, float y, std::function<std::string()> amount);

} // namespace myrmica::mapcards
