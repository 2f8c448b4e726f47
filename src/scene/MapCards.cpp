/*
 * Supplies the building blocks from which the map's pop-ups are put together. MakeCard comes first
 * and returns the root, the body and an unwired close button; the caller then fills the body with
 * the header, buttons and chooser. Changing values are not stored here: TileHeader and MakeChooser
 * register functions with the caller's ModelBinding, which ask for the tile or the amount whenever
 * they are run. Those functions hold references to labels, pictures and the scene, so the binding
 * must not outlive them.
 */
#include "scene/MapCards.h"

#include "combat/LiveFightPopUp.h"
#include "core/Terms.h"
#include "map/GridBuilder.h"
#include "map/Tile.h"
#include "map/TileHelper.h"
#include "map/TileTextUpdater.h"
#include "runtime/Scene.h"
#include "runtime/ui/Image.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/CardBesideTile.h"
#include "ui/MenuController.h"
#include "ui/ModelBinding.h"

namespace myrmica::mapcards {

namespace {

// A picture for what the tile holds; an insect as the fight will show it.
std::string TilePicture(const rt::Scene& scene, const Tile* tile) {
    if (!tile) return "🗺️";
    // This test comes before the content tests, so an unexplored tile or a merely revealed nest
    // never gives away what it holds through its picture.
    if (tile->tileState() == TileState::Undiscovered || tile->tileState() == TileState::AINestrevealed) return "❔";
    if (tile->TileHasEnemy()) {
        const MenuController* menus = MenuController::instance(scene);
        // Both the menu controller and its fight screen may be absent; the spider then stands in
        // for the particular insect.
        const LiveFightPopUp* fight = menus ? menus->fightMenu.get() : nullptr;
        return fight ? fight->InsectPicture(tile->TileContentNameOriginal()).name : "🕷️";
    }
    if (tile->TileHasMushroom()) return "🍄";
    if (tile->TileHasLice()) return "🦟";
    if (tile->tileState() == TileState::Outpost || tile->tileState() == TileState::OutpostUpgrading) return "🛖";
    // Resources come last, so enemies, mushrooms, lice and outposts take precedence over the
    // resource type. A tile with none of the three listed types gets the herb.
    switch (TileHelper::GetResourceType(*tile)) {
    case ResType::Chd: return "🍯";
    case ResType::Prot: return "🍖";
    case ResType::Mat: return "🪵";
    default: return "🌿";
    }
}

} // namespace

rt::Label& LeftText(rt::SceneObject& parent, std::string name, rt::Vec2 position, rt::Vec2 size, float fontSize, rt::Color color,
                    std::string term) {
    auto& o = kit::Box(parent, std::move(name), {0.f, 0.f}, position, size, {0.f, 0.f});
    // An empty term means literal mode: the label starts without text and the caller fills it,
    // usually through a binding.
    rt::Label& label = term.empty() ? kit::Text(o, {}, fontSize, color) : kit::Term(o, std::move(term), fontSize, color);
    label.horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    return label;
}

// The root starts inactive, so a new card stays hidden until something activates it. The close
// button has no action yet; the caller has to wire it. The body fills the whole root, title row
// included, so positions in it count from the card's own corner and content has to start below the
// title.
Card MakeCard(rt::SceneObject& screen, std::string name, std::string titleKey, float height, float width) {
    auto& root = kit::Box(screen, std::move(name), {0.5f, 0.5f}, {0.f, 30.f}, {width, height});
    kit::RaisedCard(root, palette::kCard, palette::kCardRadius, palette::kCardEdge);
    // The 180 taken off the width keeps the title clear of the close button: on an 820 wide card
    // the title ends at 40 + 640 = 680, and the button begins at 820 - 20 - 84 = 716.
    auto& title = kit::Box(root, "Title", {0.f, 0.f}, {40.f, 24.f}, {width - 180.f, 70.f}, {0.f, 0.f});
    kit::Term(title, std::move(titleKey), 46.f, palette::kSand, true).horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    auto& closeObject = kit::Box(root, "closeButton", {1.f, 0.f}, {-20.f, 20.f}, {84.f, 84.f}, {1.f, 0.f});
    kit::Card(closeObject, palette::kEarthLight, palette::kButtonRadius);
    auto& close = closeObject.AddComponent<rt::Button>();
    auto& cross = kit::Box(closeObject, "Icon", {0.5f, 0.5f}, {0.f, 0.f}, {48.f, 48.f});
    kit::Emoji(cross, "✖️");
    auto& body = kit::Fill(root, "Content");
    root.AddComponent<CardBesideTile>();
    root.SetActive(false);
    return {root, body, close};
}

// Takes a function rather than a tile because one card serves many tiles: the current tile is
// asked for at each evaluation, and may be null.
void TileHeader(rt::SceneObject& body, ModelBinding& binding, std::function<const Tile*()> tile) {
    auto& frame = kit::Box(body, "TilePicture", {0.f, 0.f}, {40.f, 110.f}, {150.f, 150.f}, {0.f, 0.f});
    kit::Card(frame, palette::kEarth, 75.f, palette::kSand);
    auto& pictureObject = kit::Box(frame, "Picture", {0.5f, 0.5f}, {0.f, 0.f}, {110.f, 110.f});
    rt::Image& picture = kit::Emoji(pictureObject, "🌿");
    rt::Scene& scene = body.scene();
    auto& content = LeftText(body, "Content", {220.f, 120.f}, {560.f, 60.f}, 44.f, palette::kCream);
    content.bold = true;
    auto& place = LeftText(body, "Place", {220.f, 190.f}, {560.f, 50.f}, 32.f, palette::kSand);
    // This text function also updates the picture, so the two change together. The picture is set
    // before the null check, so that without a tile the map symbol replaces the previous tile's
    // picture while the text goes empty.
    binding.Text(content, [tile, &scene, &picture] {
        const Tile* t = tile();
        picture.picture = rt::Picture::FromEmoji(TilePicture(scene, t));
        if (!t) return std::string();
        if (t->tileState() == TileState::Undiscovered) return Term(scene, "Map/Unexplored");
        const std::string shown = TileTextUpdater::Localize(scene, t->TileContentName());
        return shown.empty() ? Term(scene, "Tile/Empty") : shown;
    });
    binding.Text(place, [tile, &scene] {
        // The distance needs both a tile and the grid; if either is missing the line is left
        // empty.
        const Tile* t = tile();
        GridBuilder* grid = GridBuilder::instance(scene);
        return t && grid ? Term(scene, "Map/Distance", grid->GetDistanceFromHome(t->name())) : std::string();
    });
}

rt::Button& CardButton(rt::SceneObject& parent, std::string name, std::string term, rt::Vec2 position, rt::Vec2 size, bool primary,
                       std::string_view emoji) {
    auto& o = kit::Box(parent, std::move(name), {0.f, 1.f}, position, size, {0.f, 1.f});
    return kit::Button(o, std::move(term), primary ? kit::PrimaryButton() : kit::SecondaryButton(), emoji);
}

Chooser MakeChooser(rt::SceneObject& body, ModelBinding& binding, float y, std::function<std::string()> amount) {
    auto& row = kit::Box(body, "Chooser", {0.5f, 0.f}, {0.f, y}, {520.f, 110.f}, {0.5f, 0.f});
    // The anchor doubles as the pivot, which sets each square flush with its end of the row. In
    // the 520 wide row minus covers 0 to 110, the number 130 to 390 and plus 410 to 520, leaving
    // gaps of 20.
    auto square = [&row](std::string name, rt::Vec2 anchor, std::string sign) -> rt::Button& {
        auto& o = kit::Box(row, std::move(name), anchor, {0.f, 0.f}, {110.f, 110.f}, anchor);
        kit::Card(o, palette::kEarthLight, palette::kButtonRadius, rt::Color{1, 1, 1, 0.18f});
        auto& button = o.AddComponent<rt::Button>();
        auto& text = kit::Fill(o, "Text");
        kit::Text(text, std::move(sign), 64.f, palette::kCream, true);
        return button;
    };
    rt::Button& minus = square("MinusButton", {0.f, 0.5f}, "−");
    rt::Button& plus = square("PlusButton", {1.f, 0.5f}, "+");
    auto& number = kit::Box(row, "amountofWorkers", {0.5f, 0.5f}, {0.f, 0.f}, {260.f, 110.f});
    kit::Card(number, palette::kEarthDeep, 20.f);
    auto& numberText = kit::Fill(number, "Text");
    // The "0" is only the starting text; the bound amount replaces it. The two buttons are
    // returned without actions, for the caller to connect.
    binding.Text(kit::Text(numberText, "0", 64.f, palette::kAmber, true), std::move(amount));
    return {minus, plus};
}

} // namespace myrmica::mapcards
