/*
 * Lays out the ant, the name and the tagline in one fixed 900 by 300 box and returns it to the
 * caller.
 */
#include "scene/Title.h"

#include "scene/Palette.h"
#include "scene/UiKit.h"

namespace myrmica {

rt::SceneObject& BuildTitle(rt::SceneObject& canvas) {
    auto& title = kit::Box(canvas, "Title", {0.f, 0.f}, {90.f, 250.f}, {900.f, 300.f}, {0.f, 0.f});
    auto& ant = kit::Box(title, "Ant", {0.f, 0.f}, {0.f, 20.f}, {150.f, 150.f}, {0.f, 0.f});
    kit::Emoji(ant, "🐜");
    // Starts 20 right of the 150 wide ant. Its height of 190 is also where the tagline begins, so
    // the two boxes meet without overlapping.
    auto& name = kit::Box(title, "Name", {0.f, 0.f}, {170.f, 0.f}, {720.f, 190.f}, {0.f, 0.f});
    auto& nameLabel = kit::Text(name, "Myrmica", 150.f, palette::kCream, true);
    nameLabel.horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    auto& tagline = kit::Box(title, "Tagline", {0.f, 0.f}, {10.f, 190.f}, {880.f, 80.f}, {0.f, 0.f});
    auto& taglineLabel = kit::Term(tagline, "Menu/Tagline", 40.f, palette::kSand);
    taglineLabel.horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    return title;
}

} // namespace myrmica
