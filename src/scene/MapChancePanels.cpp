/*
 * Builds a row with one panel for each entry of the handler's resPanels and a notice that fills
 * the same row. The panels are created once; afterwards the ModelBinding reads the handler to show
 * or hide them and to update their contents. The handler therefore has to outlive the binding, and
 * resPanels must not shrink below the size it had here.
 */
#include "scene/MapChancePanels.h"

#include <string>

#include "map/ExploreHandler.h"
#include "map/Tile.h"
#include "runtime/ui/Image.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/ModelBinding.h"

namespace myrmica::mapcards {

namespace {

// The chance icons by chance index: carbohydrate, protein, material, lice, mushrooms, insects.
const char* const kChanceIcons[6] = {"🍯", "🍖", "🪵", "🦟", "🍄", "🕷️"};

} // namespace

void ChancePanels(rt::SceneObject& body, ModelBinding& binding, ExploreHandler& handler, float y) {
    auto& row = kit::Box(body, "resPanels", {0.5f, 0.f}, {0.f, y}, {740.f, 150.f}, {0.5f, 0.f});
    kit::Card(row, palette::kEarthDeep, 20.f);
    for (std::size_t i = 0; i < handler.resPanels.size(); ++i) {
        // Each panel is 112 wide on a step of 122, which leaves gaps of 10. Six fit the 740 wide
        // row: the last starts at 10 + 5 * 122 = 620 and ends at 732.
        auto& panel = kit::Box(row, "resPanel" + std::to_string(i), {0.f, 0.5f}, {10.f + 122.f * static_cast<float>(i), 0.f},
                               {112.f, 136.f}, {0.f, 0.5f});
        auto& iconObject = kit::Box(panel, "resIcon", {0.5f, 0.f}, {0.f, 4.f}, {60.f, 60.f}, {0.5f, 0.f});
        rt::Image& icon = kit::Emoji(iconObject, kChanceIcons[0]);
        auto& text = kit::Box(panel, "Text", {0.5f, 0.f}, {0.f, 66.f}, {112.f, 40.f}, {0.5f, 0.f});
        rt::Label& label = kit::Text(text, {}, 34.f, palette::kCream, true);
        auto& back = kit::Box(panel, "barBack", {0.5f, 1.f}, {0.f, -6.f}, {96.f, 16.f}, {0.5f, 1.f});
        kit::Card(back, palette::kEarth, 8.f);
        auto& bar = kit::Box(back, "bar", {0.f, 0.f}, {0.f, 0.f}, {96.f, 16.f}, {0.f, 0.f});
        rt::Image& fill = kit::Card(bar, palette::kGrass, 8.f);
        binding.Shown(panel, [&handler, i] { return handler.resPanels[i].shown; });
        // The text function also sets the icon and the bar, so all three come from the same
        // reading of the entry.
        binding.Text(label, [&handler, i, &icon, &fill] {
            const ExploreHandler::ResPanel& p = handler.resPanels[i];
            // The remainder keeps the index inside the six icons: 5 gives the last one, and 6
            // wraps round to the first.
            icon.picture = rt::Picture::FromEmoji(kChanceIcons[p.resIcon % 6]);
            fill.fillAmount = p.bar;
            return p.Text;
        });
    }
    auto& nothing = kit::Fill(row, "nothingText");
    kit::Term(nothing, "Map/NothingKnown", 36.f, palette::kSand);
    binding.Shown(nothing, [&handler] { return handler.nothingText; });
}

} // namespace myrmica::mapcards
