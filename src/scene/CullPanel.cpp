/*
 * Builds an overlay with one strip for each kind of ant and connects it to two components on the
 * overlay's root: KillAnts carries out the kill, KillAntsView holds the labels and buttons and
 * redraws them. A click runs the kill, then the view's refresh, then the game screen's refresh
 * that wiring::Wire adds.
 */
#include "scene/CullPanel.h"

#include "combat/KillAnts.h"
#include "scene/ControlWiring.h"
#include "scene/Palette.h"
#include "scene/PanelKit.h"
#include "scene/UiKit.h"
#include "ui/KillAntsView.h"
#include "ui/OverlayPanel.h"

namespace myrmica {

namespace {

constexpr float kWidth = 1160.f;
constexpr float kFirstRow = 140.f;
constexpr float kRowHeight = 120.f;
// Strip height plus the gap between strips: 120 + 15.
constexpr float kRowStep = 135.f;

struct Row {
    KillAnts::Kind kind;
    const char* emoji;
    const char* nameKey;
};
// The strips appear in this order. The panel's height below counts five of them, 140 + 5 * 135 +
// 40 = 855, so a new row needs that factor changed too.
constexpr Row kRows[] = {
    {KillAnts::Worker, "🐜", "Cull/Worker"}, {KillAnts::Soldier, "🛡️", "Cull/Soldier"}, {KillAnts::Drone, "🪽", "Cull/Drone"},
    {KillAnts::Larva, "🐛", "Cull/Larva"},   {KillAnts::Queen, "👑", "Cull/Queen"},
};

} // namespace

OverlayPanel& BuildCullPanel(rt::SceneObject& gameCanvas) {
    auto overlay = panelkit::MakeOverlay(gameCanvas, "KillAnts", "Cull/Title", kWidth, kFirstRow + 5.f * kRowStep + 40.f);
    auto& panel = overlay.root.AddComponent<KillAnts>();
    auto& view = overlay.root.AddComponent<KillAntsView>();
    view.panel = &panel;
    view.closeButton = overlay.panel.closeButton;
    OverlayPanel& shown = overlay.panel;

    // The queen's control is drawn in the alarm colour: it ends the game.
    const kit::ButtonStyle queenStyle{palette::kAlert, palette::kCream, 36.f};
    float y = kFirstRow;
    for (const Row& row : kRows) {
        // The kind's value, not the row's position, picks the field names and the view's slots, so
        // rows can be reordered freely.
        const auto index = static_cast<std::size_t>(row.kind);
        const bool queen = row.kind == KillAnts::Queen;
        auto& strip = kit::Box(overlay.card, "Row", {0.f, 0.f}, {30.f, y}, {kWidth - 60.f, kRowHeight}, {0.f, 0.f});
        kit::Card(strip, palette::kEarthDeep.WithAlpha(0.6f), 18.f).raycastTarget = false;
        kit::Emoji(kit::Box(strip, "Icon", {0.f, 0.5f}, {20.f, 0.f}, {84.f, 84.f}, {0.f, 0.5f}), row.emoji);
        if (queen) {
            panelkit::LeftTerm(strip, "Name", row.nameKey, {130.f, 8.f}, {560.f, 56.f}, 38.f);
            panelkit::LeftTerm(strip, "Warning", "Cull/QueenWarning", {130.f, 62.f}, {560.f, 50.f}, 28.f).color = palette::kSand;
        } else {
            panelkit::LeftTerm(strip, "Name", row.nameKey, {130.f, 0.f}, {400.f, kRowHeight}, 38.f);
            auto& count = kit::Box(strip, KillAntsView::kCountFields[index], {0.f, 0.5f}, {540.f, 0.f}, {160.f, 80.f}, {0.f, 0.5f});
            // The queen's strip has a warning in this place, so her slot in `counts` is not set
            // here.
            view.counts[index] = &kit::Text(count, "0", 44.f, palette::kAmber, true);
        }
        auto& o = kit::Box(strip, KillAntsView::kButtonFields[index], {1.f, 0.5f}, {-16.f, 0.f}, {330.f, 96.f}, {1.f, 0.5f});
        auto& button = kit::Button(o, queen ? "Cull/KillQueen" : "Cull/Kill", queen ? queenStyle : kit::SecondaryButton(),
                                   queen ? "⚰️" : "✖️");
        const int kind = row.kind;
        // `queen` and `kind` are copied, since they belong to the loop; the references name
        // objects that have to live as long as the button.
        wiring::Wire(button, [&panel, &view, &shown, queen, kind] {
            panel.Kill(kind);
            view.Refresh();
            // The game-over screen takes over from here.
            if (queen) shown.Close();
        });
        view.buttons[index] = &button;
        y += kRowStep;
    }
    return overlay.panel;
}

} // namespace myrmica
