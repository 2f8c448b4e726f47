#pragma once
#include <string>
#include <string_view>

#include "runtime/SceneObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

namespace myrmica {
class OverlayPanel;
}

namespace myrmica::panelkit {

// Builders shared by the panels and the nest screen's bar, in the look of UiKit.

struct Overlay {
    rt::SceneObject& root; // fills the canvas; its shade takes the pointer
    rt::SceneObject& card; // the panel itself, centred
    OverlayPanel& panel;
};
// A hidden panel named `name` with a title and a close control at the top right.
Overlay MakeOverlay(rt::SceneObject& parent, std::string name, std::string titleKey, float width, float height);

// A close control ("✖") at the top right of a card.
rt::Button& CloseButton(rt::SceneObject& card);

// A square bar button: an emoji over a short caption. Returns the button.
rt::Button& TileButton(rt::SceneObject& parent, std::string name, float x, float width, std::string captionKey, std::string_view emoji);

// The caption label of a button made by kit::Button or TileButton.
rt::Label& CaptionOf(rt::Button& button);

// A line of text in a card, left aligned, at a position from the card's top-left.
rt::Label& LeftTerm(rt::SceneObject& card, std::string name, std::string key, rt::Vec2 position, rt::Vec2 size, float fontSize);

} // namespace myrmica::panelkit
