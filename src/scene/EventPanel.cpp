/*
 * Builds the end-of-turn card on a canvas of its own and leaves it hidden. The controls are laid
 * out from top to bottom, and their addresses go into two handlers: EventPanelHandler on the
 * canvas and EventImageHandler on the picture frame. The death sound and the action bar are looked
 * up once, during the build, so both must exist by then; otherwise those two fields are left as
 * they were. The finished panel is handed on through the GUILink.
 */
#include "scene/EventPanel.h"

#include "core/Terms.h"
#include "events/EventImageHandler.h"
#include "events/EventPanelHandler.h"
#include "runtime/ui/Canvas.h"
#include "scene/ControlWiring.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/ActionBar.h"
#include "ui/AudioManager.h"

namespace myrmica {

namespace {

constexpr float kCardWidth = 1240.f;
// The rows are placed by hand against this height: season 40 to 120, picture and event text 140 to
// 470, then lines from 488, 552 and 614, the last ending at 676. The button begins at 860 - 44 -
// 120 = 696, so only 20 units are free for a taller row.
constexpr float kCardHeight = 860.f;
constexpr float kInset = 56.f;
constexpr float kTextWidth = kCardWidth - 2 * kInset;

// The picture and caption on the left, the event text beside them.
void BuildEventPicture(rt::SceneObject& card, EventPanelHandler& panel) {
    auto& frame = kit::Box(card, "EventImage", {0.f, 0.f}, {kInset, 140.f}, {360.f, 330.f}, {0.f, 0.f});
    kit::Card(frame, palette::kSky.WithAlpha(0.25f), 22.f, palette::kCardEdge).raycastTarget = false;
    auto& images = frame.AddComponent<EventImageHandler>();
    // The landscapes, in the order of the captions.
    for (const char* emoji : {"🌾", "🌲", "🌳", "🍁", "🌿", "🌱", "☘️", "🏡", "⛰️", "🏠", "🟫", "🌫️"})
        images.mapImages.push_back(rt::Picture::FromEmoji(emoji));
    auto& picture = kit::Box(frame, "currentImage", {0.5f, 0.f}, {0.f, 24.f}, {220.f, 220.f}, {0.5f, 0.f});
    images.currentImage = &kit::Emoji(picture, "🌾");
    auto& caption = kit::Box(frame, "describtionHolder", {0.5f, 1.f}, {0.f, -14.f}, {330.f, 64.f}, {0.5f, 1.f});
    images.describtionHolder = &kit::Text(caption, {}, 28.f, palette::kSand);

    // Starts 30 units right of the picture, 56 + 390 = 446 against 56 + 360 = 416, and ends on the
    // card's right inset: 446 + (1128 - 390) = 1184 = 1240 - 56.
    auto& text = kit::Box(card, "eventDescribtion", {0.f, 0.f}, {kInset + 390.f, 140.f}, {kTextWidth - 390.f, 330.f}, {0.f, 0.f});
    auto& label = kit::Text(text, {}, 36.f, palette::kCream);
    label.horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    label.verticalAlignment = rt::Label::VerticalAlignment::Top;
    panel.eventDescribtion = &label;
}

rt::Label& Line(rt::SceneObject& card, std::string name, float y, float height, float size, rt::Color color, bool bold, std::string text) {
    auto& o = kit::Box(card, std::move(name), {0.f, 0.f}, {kInset, y}, {kTextWidth, height}, {0.f, 0.f});
    auto& label = kit::Text(o, std::move(text), size, color, bold);
    label.horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    return label;
}

} // namespace

void BuildEventPanel(rt::Scene& scene, GUILink& link, int sortingOrder) {
    auto& canvas = scene.CreateObject("EventPanelCanvas");
    canvas.AddComponent<rt::Canvas>().sortingOrder = sortingOrder;
    auto& panel = canvas.AddComponent<EventPanelHandler>();
    if (auto* audio = scene.FindObjectOfType<AudioManager>(true)) panel.antsdied = audio->antsdied;
    if (auto* actions = scene.FindObjectOfType<ActionBar>(true)) panel.holdsButtons = &actions->gameObject();

    // The shade keeps taps off the nest while the panel is open.
    auto& layer = kit::Fill(canvas, "EventPanel");
    layer.AddComponent<rt::Image>(palette::kShade);
    panel.eventPanelCanvas = &layer;

    auto& card = kit::Box(layer, "Card", {0.5f, 0.5f}, {0.f, 30.f}, {kCardWidth, kCardHeight});
    kit::Card(card, palette::kCard, palette::kCardRadius, palette::kCardEdge);
    // The lines start as a closed panel leaves them.
    panel.seasonText = &Line(card, "seasonText", 40.f, 80.f, 46.f, palette::kCream, true, Term(scene, "Season/Season_term"));
    BuildEventPicture(card, panel);
    panel.storageText = &Line(card, "storageText", 488.f, 62.f, 38.f, palette::kSand, true, Term(scene, "EventPanel/StorageUnchanged"));
    panel.starvedText = &Line(card, "starvedText", 552.f, 56.f, 34.f, palette::kCream, true, "");
    panel.buildingText =
        &Line(card, "buildingText", 614.f, 62.f, 36.f, palette::kCream, false, Term(scene, "ConstructionEvent/ConstructionNoEvent"));

    auto& close = kit::Box(card, "endTurnButton", {0.5f, 1.f}, {0.f, -44.f}, {560.f, 120.f}, {0.5f, 1.f});
    auto& button = kit::Button(close, "EventPanel/Continue", kit::PrimaryButton(), "🐜");
    // The capture refers to the component itself, not to the local name, so it holds after this
    // function returns.
    wiring::Wire(button, [&panel] { panel.EndTurn(); });
    panel.endTurnButton = &button;

    // Only the layer is switched off; the handler's own object, the canvas, stays active.
    layer.SetActive(false);
    link.eventPanel = &panel;
}

} // namespace myrmica
