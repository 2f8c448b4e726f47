/*
 * Builds the top strip of the game screens and fills in the fields its controllers use.
 * BuildResourceBar makes the strip and its ResourcebarController first, because the chips and the
 * food warning store their labels in that controller. Presses on chips go to one shared
 * ResourceTip, while the season section has its own SeasonsBar component. The food warning hangs
 * on the next-turn button instead of the strip, so the action bar must already be under the
 * canvas.
 */
#include "scene/ResourceBar.h"

#include <algorithm>
#include <string>

#include "runtime/Scene.h"
#include "scene/ControlWiring.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/ActionBar.h"
#include "ui/ResourceTip.h"
#include "ui/ResourcebarController.h"
#include "ui/SeasonsBar.h"

namespace myrmica {

namespace {

constexpr float kBarHeight = 104.f;
constexpr float kChipHeight = 80.f;
constexpr float kCappedWidth = 162.f; // "2500/150" needs the room
constexpr float kPlainWidth = 90.f;
constexpr float kGap = 6.f;
constexpr float kSeasonWidth = 360.f;
constexpr float kMargin = 12.f;
constexpr float kTipWidth = 620.f;
// Reference width used to keep the tip card within the right margin; the strip itself stretches
// with its parent.
constexpr float kCanvasWidth = 1920.f;

// One row of the chip table. The field string names the scene objects and is also the key given to
// the tip; the member pointer says which controller label the chip fills, so one loop can serve
// the whole table.
struct Chip {
    const char* field;
    const char* emoji;
    rt::Weak<rt::Label> ResourcebarController::*label;
    bool capped;
};

// Ants, brood and corpses, then food and goods, then the nest.
constexpr Chip kChips[] = {
    {"workerAnts", "🐜", &ResourcebarController::workerAnts, true},
    {"soldierAnts", "🛡️", &ResourcebarController::soldierAnts, true},
    {"drones", "🪽", &ResourcebarController::drones, false},
    {"larvae", "🐛", &ResourcebarController::larvae, false},
    {"eggs", "🥚", &ResourcebarController::eggs, false},
    {"deadAnts", "💀", &ResourcebarController::deadAnts, false},
    {"chd", "🍯", &ResourcebarController::chd, true},
    {"proteine", "🍖", &ResourcebarController::proteine, true},
    {"constructionMaterial", "🪵", &ResourcebarController::constructionMaterial, true},
    {"mushrooms", "🍄", &ResourcebarController::mushrooms, false},
    {"lice", "🦟", &ResourcebarController::lice, false},
    {"nestHealth", "❤️", &ResourcebarController::nestHealth, false},
};

// A box pinned to the top edge and stretched across it.
rt::SceneObject& TopStrip(rt::SceneObject& parent, std::string name, float height) {
    auto& o = kit::Box(parent, std::move(name), {0.f, 0.f}, {0.f, 0.f}, {0.f, height}, {0.5f, 0.f});
    auto* rect = o.GetComponent<rt::RectTransform>();
    // The anchors now run from the left edge to the right, so the strip takes its width from the
    // parent and the zero width passed above adds nothing.
    rect->anchorMax = {1.f, 0.f};
    return o;
}

// The card a press on a chip opens under the bar.
ResourceTip& BuildTip(rt::SceneObject& bar) {
    // The component sits on the bar and not on the card, so it stays on an active object while the
    // card is hidden.
    auto& tip = bar.AddComponent<ResourceTip>();
    // The card starts 8 below the bar. In its height of 190 the title covers 14 to 64 and the
    // description 66 to 176.
    auto& card = kit::Box(bar, "ResourceTipCard", {0.f, 0.f}, {kMargin, kBarHeight + 8.f}, {kTipWidth, 190.f}, {0.f, 0.f});
    kit::Card(card, palette::kCard, palette::kCardRadius, palette::kCardEdge);
    auto& title = kit::Box(card, "title", {0.f, 0.f}, {24.f, 14.f}, {kTipWidth - 48.f, 50.f}, {0.f, 0.f});
    tip.title = &kit::Text(title, {}, 34.f, palette::kSand, true);
    tip.title->horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    auto& text = kit::Box(card, "description", {0.f, 0.f}, {24.f, 66.f}, {kTipWidth - 48.f, 110.f}, {0.f, 0.f});
    tip.description = &kit::Text(text, {}, 28.f, palette::kCream);
    tip.description->horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    tip.description->verticalAlignment = rt::Label::VerticalAlignment::Top;
    tip.card = &card;
    card.SetActive(false);
    return tip;
}

void BuildChips(rt::SceneObject& bar, ResourcebarController& controller) {
    ResourceTip& tip = BuildTip(bar);
    float x = kMargin;
    // 5 capped and 7 plain chips end at 1518, clear of the season bar from 1548 on.
    for (const Chip& chip : kChips) {
        // Capped chips are wider because their number is followed by a cap.
        const float width = chip.capped ? kCappedWidth : kPlainWidth;
        auto& box = kit::Box(bar, std::string(chip.field) + "Chip", {0.f, 0.5f}, {x, 0.f}, {width, kChipHeight}, {0.f, 0.5f});
        kit::Card(box, palette::kEarthDeep.WithAlpha(0.7f), 18.f);
        auto& icon = kit::Box(box, "Icon", {0.f, 0.5f}, {5.f, 0.f}, {32.f, 32.f}, {0.f, 0.5f});
        kit::Emoji(icon, chip.emoji);
        // The icon ends at 37 and the number starts at 40, leaving 2 free at the right: 120 wide
        // in a capped chip, 48 in a plain one.
        auto& number = kit::Box(box, chip.field, {0.f, 0.5f}, {40.f, 0.f}, {width - 42.f, kChipHeight - 12.f}, {0.f, 0.5f});
        auto& label = kit::Text(number, "0", 28.f, ResourcebarController::kNormal, true);
        label.horizontalAlignment = rt::Label::HorizontalAlignment::Left;
        label.wordWrap = false;
        // Stores the label in the controller field this row points to; a wrong member pointer
        // would show one value under another's icon.
        controller.*chip.label = &label;
        // A press names the number and says what it means.
        const float tipAt = std::min(x, kCanvasWidth - kMargin - kTipWidth);
        const std::string field = chip.field;
        // The handler outlives this loop, so it holds its own copies of the field name and
        // position; the tip is held by reference and lives on the bar.
        wiring::Wire(box.AddComponent<rt::Button>(), [&tip, field, tipAt] { tip.Show(field, tipAt); });
        x += width + kGap;
    }
}

void BuildSeasonsBar(rt::SceneObject& bar) {
    auto& section = kit::Box(bar, "SeasonsBar", {1.f, 0.5f}, {-kMargin, 0.f}, {kSeasonWidth, kBarHeight - 12.f}, {1.f, 0.5f});
    kit::Card(section, palette::kEarthDeep.WithAlpha(0.7f), 18.f);
    // The sprites are looked up by index, so the second entry has to stay even though it is
    // unused: without it autumn and winter would move down one place.
    auto& seasons = section.AddComponent<SeasonsBar>();
    // By picture index: spring or summer, unused, autumn, winter.
    for (const char* emoji : {"🌿", "🌿", "🍂", "❄️"}) seasons.seasonsprites.push_back(rt::Picture::FromEmoji(emoji));

    constexpr float kSlot = 46.f;
    constexpr float kSlotGap = 10.f;
    // There is one gap fewer than there are slots. Six slots would take 6 * 46 + 5 * 10 = 326 of
    // the section's 360, while seven would need 382 and overflow it.
    constexpr float kRowWidth = SeasonsBar::kSlots * kSlot + (SeasonsBar::kSlots - 1) * kSlotGap;
    auto& row = kit::Box(section, "Slots", {0.5f, 0.f}, {0.f, 6.f}, {kRowWidth, kSlot}, {0.5f, 0.f});
    for (int i = 0; i < SeasonsBar::kSlots; ++i) {
        auto& slot = kit::Box(row, "slot" + std::to_string(i), {0.f, 0.5f}, {static_cast<float>(i) * (kSlot + kSlotGap), 0.f},
                              {kSlot, kSlot}, {0.f, 0.5f});
        // The current turn is the second slot; the first is the turn just gone.
        if (i == 1) {
            auto& ring = kit::Card(kit::Fill(slot, "Now", -4.f), palette::kAmber.WithAlpha(0.35f), 12.f, palette::kAmber);
            ring.raycastTarget = false;
        }
        auto& picture = kit::Emoji(kit::Fill(slot, "Picture"), "🌿");
        // The turn just gone is dimmed to 55% opacity.
        if (i == 0) picture.color = rt::Color{1.f, 1.f, 1.f, 0.55f};
        seasons.seasonBarSprites[static_cast<std::size_t>(i)] = &picture;
    }
    // The section is 92 high: the slots cover 6 to 52 and this caption 56 to 88.
    auto& caption = kit::Box(section, "seasonText", {0.5f, 1.f}, {0.f, -4.f}, {kSeasonWidth - 20.f, 32.f}, {0.5f, 1.f});
    seasons.seasonText = &kit::Text(caption, {}, 24.f, palette::kCream, true);
}

// A red note over the next-turn control while the stores will not feed the colony through the
// next turn.
void BuildFoodWarning(rt::SceneObject& gameCanvas, ResourcebarController& controller) {
    auto* actions = gameCanvas.GetComponentInChildren<ActionBar>(true);
    rt::Button* next = actions ? actions->nextTurnButton.get() : nullptr;
    // Without an action bar or its button no note is made, and the controller's two warning fields
    // stay as they were.
    if (!next) return;
    // The note's bottom edge is pinned 12 above the button's top edge. As a child of the button it
    // moves and hides with it.
    auto& note = kit::Box(next->gameObject(), "foodWarning", {0.5f, 0.f}, {0.f, -12.f}, {380.f, 64.f}, {0.5f, 1.f});
    kit::Card(note, palette::kAlert, 18.f, palette::kCardEdge).raycastTarget = false;
    auto& text = kit::Box(note, "Text", {0.5f, 0.5f}, {}, {360.f, 56.f});
    auto& label = kit::Text(text, {}, 26.f, palette::kCream, true);
    controller.foodWarning = &note;
    controller.foodWarningText = &label;
    // Starts hidden, with its text empty, after the controller has been given both the note and
    // the label.
    note.SetActive(false);
}

} // namespace

rt::SceneObject& BuildResourceBar(rt::SceneObject& gameCanvas) {
    auto& bar = TopStrip(gameCanvas, "ResourceBar", kBarHeight);
    // The strip's background does not take the pointer; the chips have buttons of their own for
    // that.
    kit::Card(bar, palette::kCard, 0.f).raycastTarget = false;
    auto& controller = bar.AddComponent<ResourcebarController>();
    BuildChips(bar, controller);
    BuildSeasonsBar(bar);
    BuildFoodWarning(gameCanvas, controller);
    return bar;
}

} // namespace myrmica
