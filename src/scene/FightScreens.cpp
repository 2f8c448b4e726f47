/*
 * Builds two hidden pop-ups under one canvas: a card for choosing how many soldiers to send, and a
 * full-screen view of the fight itself. In both, a controller component and a view component share
 * the root object. The builder gives the view pointers to the controls it has to change, while
 * button presses go to the controller together with a refresh made from the view. The caller gets
 * references to the two controllers and nothing else, so all later access to the screens goes
 * through them.
 */
#include "scene/FightScreens.h"

#include <utility>

#include "combat/FightPopUp.h"
#include "combat/LiveFightPopUp.h"
#include "core/Terms.h"
#include "map/Tile.h"
#include "runtime/Scene.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/ui/Slider.h"
#include "scene/ControlWiring.h"
#include "scene/MapCards.h"
#include "scene/Palette.h"
#include "scene/PanelKit.h"
#include "scene/UiKit.h"
#include "ui/CardBesideTile.h"
#include "ui/FightPopUpView.h"
#include "ui/LiveFightPopUpView.h"
#include "ui/ModelBinding.h"
#include "ui/OverlayPanel.h"

namespace myrmica {

namespace {

// Green is our side and red the enemy in both pop-ups. The strength bar uses them as fill and
// background, so whatever green leaves free reads as the enemy's share.
const rt::Color kVictoryGreen = rt::Color::Rgb(96, 186, 72);
const rt::Color kEnemyRed = rt::Color::Rgb(206, 66, 50);

// A round button with one emoji, for the - and + of the chooser.
rt::Button& RoundButton(rt::SceneObject& parent, std::string name, rt::Vec2 position, std::string emoji) {
    // The position is the top left corner, not the centre. The corner radius of 55 is half of 110,
    // which makes the square a circle; change both together.
    auto& o = kit::Box(parent, std::move(name), {0.f, 0.f}, position, {110.f, 110.f}, {0.f, 0.f});
    kit::Card(o, palette::kEarthLight, 55.f, rt::Color{1, 1, 1, 0.18f});
    auto& button = o.AddComponent<rt::Button>();
    auto& icon = kit::Box(o, "Icon", {0.5f, 0.5f}, {}, {64.f, 64.f});
    kit::Emoji(icon, std::move(emoji));
    return button;
}

// A bar that only shows a value.
rt::Slider& Bar(rt::SceneObject& parent, std::string name, rt::Vec2 anchor, rt::Vec2 position, rt::Vec2 size, rt::Color fill,
                rt::Color background) {
    auto& o = kit::Box(parent, std::move(name), anchor, position, size);
    auto& slider = o.AddComponent<rt::Slider>();
    slider.interactable = false;
    slider.fillColor = fill;
    slider.backgroundColor = background;
    slider.handleColor = palette::kCream;
    slider.showHandle = false;
    return slider;
}

rt::Label& CentredText(rt::SceneObject& parent, std::string name, rt::Vec2 anchor, rt::Vec2 position, rt::Vec2 size, float fontSize,
                       rt::Color color) {
    auto& o = kit::Box(parent, std::move(name), anchor, position, size);
    return kit::Text(o, {}, fontSize, color, true);
}

FightPopUp& BuildPreparation(rt::SceneObject& canvas) {
    // A card on the half of the screen away from the tapped tile, which stays in view.
    auto& root = kit::Box(canvas, "FightPopUp", {0.5f, 0.5f}, {0.f, 40.f}, {840.f, 820.f});
    kit::RaisedCard(root, palette::kCard, palette::kCardRadius, palette::kCardEdge);
    auto& menu = root.AddComponent<FightPopUp>();
    auto& view = root.AddComponent<FightPopUpView>();
    view.menu = &menu;
    root.AddComponent<CardBesideTile>();

    auto& title = kit::Box(root, "Title", {0.5f, 0.f}, {-30.f, 30.f}, {620.f, 80.f}, {0.5f, 0.f});
    kit::Term(title, "Fight/Title", 46.f, palette::kSand, true);
    auto& close = panelkit::CloseButton(root);
    view.closeButton = &close;
    // One refresh serves the close, minus, plus and send buttons. Their actions call the menu
    // only, so the view is brought in through this argument.
    const wiring::Refresh refresh = wiring::ViewOf(view);
    // ButtonPress tells the two ways out of the card apart by number: 1 here for close, 0 below
    // for send.
    wiring::Wire(menu, "closeButton", close, refresh, [&menu] { menu.ButtonPress(1); });

    // What the soldiers would face: the tile's insect and how many there are.
    auto& binding = root.AddComponent<ModelBinding>();
    // The tile is asked for through a function because none is chosen while the card is being
    // built, and a later opening may be for another one.
    mapcards::TileHeader(root, binding, [&menu] { return menu.currentTile(); });
    rt::Scene& scene = canvas.scene();
    auto& enemies = mapcards::LeftText(root, "EnemyCount", {220.f, 238.f}, {560.f, 48.f}, 34.f, palette::kAmber);
    enemies.bold = true;
    // Without a current tile the line is empty, which also keeps the tile from being dereferenced
    // when it is null.
    binding.Text(enemies, [&menu, &scene] {
        const Tile* tile = menu.currentTile();
        return tile ? Term(scene, "Fight/Enemies", tile->EnemyCount()) : std::string();
    });

    panelkit::LeftTerm(root, "SoldiersCaption", "Fight/Soldiers", {60.f, 300.f}, {300.f, 110.f}, 38.f);
    auto& minus = RoundButton(root, "minusButton", {380.f, 300.f}, "➖");
    view.minusButton = &minus;
    wiring::Wire(menu, "minusButton", minus, refresh, [&menu] { menu.MinusWasPressed(); });
    // Fits between the two round buttons with 10 units to spare on each side: minus ends at 380 +
    // 110 = 490, the number spans 500 to 670, and plus starts at 680.
    auto& amount = kit::Box(root, "amountofSoldiers", {0.f, 0.f}, {500.f, 300.f}, {170.f, 110.f}, {0.f, 0.f});
    view.amountofSoldiers = &kit::Text(amount, "5", 64.f, palette::kAmber, true);
    auto& plus = RoundButton(root, "plusButton", {680.f, 300.f}, "➕");
    view.plusButton = &plus;
    wiring::Wire(menu, "plusButton", plus, refresh, [&menu] { menu.PlusWasPressed(); });

    panelkit::LeftTerm(root, "ShareCaption", "Fight/Strength", {60.f, 430.f}, {720.f, 60.f}, 34.f);
    // Shares the helper for display-only bars but turns the handle back on to mark where the two
    // sides meet. It starts at an even 0.5, set without notifying so that building the card does
    // not count as a change of value.
    auto& share = Bar(root, "attack_outcome", {0.5f, 0.f}, {0.f, 530.f}, {720.f, 48.f}, kVictoryGreen, kEnemyRed);
    share.showHandle = true;
    share.SetValueWithoutNotify(0.5f);
    view.attack_outcome = &share;
    auto& band = CentredText(root, "kill_textchanceOfWinning", {0.5f, 0.f}, {0.f, 600.f}, {720.f, 70.f}, 42.f, palette::kCream);
    view.kill_textchanceOfWinning = &band;

    auto& sendObject = kit::Box(root, "sendSoldiersButton", {0.5f, 1.f}, {0.f, -40.f}, {560.f, 120.f}, {0.5f, 1.f});
    const kit::ButtonStyle sendStyle = kit::PrimaryButton();
    auto& send = kit::Button(sendObject, "Button/Fight", sendStyle, "⚔️");
    view.sendSoldiersButton = &send;
    // Taken from the same style object the button was built with, so the size the view knows
    // cannot drift from the real one when the style changes.
    view.sendCaptionSize = sendStyle.fontSize;
    wiring::Wire(menu, "sendSoldiersButton", send, refresh, [&menu] { menu.ButtonPress(0); });

    root.SetActive(false);
    return menu;
}

// One side of the fight: a big picture with its number under it.
struct Side {
    rt::Image& picture;
    rt::Label& number;
};
Side BuildSide(rt::SceneObject& arena, std::string pictureName, std::string numberName, float x, rt::Vec2 pictureSize, std::string emoji,
               rt::Color numberColor) {
    // The picture is held by its centre at 185, so a change of size spreads equally in all
    // directions and leaves it above the number.
    auto& pictureObject = kit::Box(arena, std::move(pictureName), {0.5f, 0.f}, {x, 185.f}, pictureSize, {0.5f, 0.5f});
    auto& picture = kit::Emoji(pictureObject, std::move(emoji));
    auto& number = CentredText(arena, std::move(numberName), {0.5f, 0.f}, {x, 390.f}, {360.f, 100.f}, 78.f, numberColor);
    return {picture, number};
}

LiveFightPopUp& BuildLiveFight(rt::SceneObject& canvas) {
    // The fight covers the map: it is the one thing happening.
    auto& root = kit::Fill(canvas, "LiveFightPopUp");
    root.AddComponent<rt::Image>(palette::kShade, rt::Picture::Box());
    root.AddComponent<rt::AudioSource>("drums", 1.f, true);
    auto& screen = root.AddComponent<LiveFightPopUp>();
    // Covers the map while a fight is shown: only its own controls can be used.
    root.AddComponent<OverlayPanel>();
    auto& view = root.AddComponent<LiveFightPopUpView>();
    view.screen = &screen;

    // Clear of the resource bar above it.
    auto& card = kit::Box(root, "Card", {0.5f, 0.5f}, {0.f, 60.f}, {1560.f, 920.f});
    kit::RaisedCard(card, palette::kCard, palette::kCardRadius, palette::kCardEdge);
    auto& icon = kit::Box(card, "fightIcon", {0.f, 0.f}, {40.f, 30.f}, {90.f, 90.f}, {0.f, 0.f});
    view.fightIcon = &kit::Emoji(icon, "🕷️");
    auto& title = kit::Box(card, "Title", {0.5f, 0.f}, {0.f, 30.f}, {900.f, 90.f}, {0.5f, 0.f});
    kit::Term(title, "Fight/LiveTitle", 56.f, palette::kSand, true);

    // The arena: our soldiers at the left, the enemy large at the right, the swords between. A
    // spider, drawn at twice the size, still fits above its number.
    auto& arena = kit::Box(card, "Arena", {0.5f, 0.f}, {0.f, 120.f}, {1480.f, 440.f}, {0.5f, 0.f});
    kit::Card(arena, palette::kEarthDeep, palette::kCardRadius).raycastTarget = false;
    const Side ours = BuildSide(arena, "Soldiers", "soldiersFighting", -420.f, {220.f, 220.f}, "🐜", kVictoryGreen);
    // Side holds references, so this is the address of the label in the scene and not of a member
    // of the local struct; it stays good once the struct is gone.
    view.soldiersFighting = &ours.number;
    // Smaller than our 220 to leave room for doubling: 340 high around the centre at 185 spans 15
    // to 355, inside the arena. A picture of 220 would need 220 units above its centre when
    // doubled and stick out 35 over the top edge. The view keeps this as the base size.
    view.enemyImageSize = {170.f, 170.f};
    const Side theirs = BuildSide(arena, "enemyImage", "enemyFighting", 420.f, view.enemyImageSize, "🪲", kEnemyRed);
    view.enemyImage = &theirs.picture;
    view.enemyFighting = &theirs.number;
    auto& swords = kit::Box(arena, "fightSwords", {0.5f, 0.f}, {0.f, 200.f}, {240.f, 240.f});
    auto& swordsImage = kit::Emoji(swords, "⚔️");
    // Invisible through its alpha while the object stays active, so the view can bring the swords
    // in by changing the colour alone.
    swordsImage.color.a = 0.f;
    view.fightSwords = &swordsImage;

    // The tug of war: our bar from the left under our name, theirs from the right under theirs,
    // the thin side bars flickering against ours as one instrument.
    auto& ourName = kit::Box(card, "playerCaption", {0.5f, 0.f}, {-600.f, 566.f}, {560.f, 36.f}, {0.f, 0.f});
    kit::Term(ourName, "Fight/Soldiers", 30.f, kVictoryGreen, true).horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    // The captions line up with the ends of the 1200 wide bars: ours starts at -600 from the
    // middle, and this one is held by its right edge, so it ends at 600.
    auto& theirName = kit::Box(card, "enemyCaption", {0.5f, 0.f}, {600.f, 566.f}, {560.f, 36.f}, {1.f, 0.f});
    kit::Term(theirName, "Fight/Opponents", 30.f, kEnemyRed, true).horizontalAlignment = rt::Label::HorizontalAlignment::Right;
    // The thin bars sit 25 units above and below the middle of the 40 high player bar. With half
    // heights of 20 and 4 that leaves a gap of one unit, so these three positions have to move
    // together.
    view.auxPlayerU = &Bar(card, "auxPlayerU", {0.5f, 0.f}, {0.f, 608.f}, {1200.f, 8.f}, palette::kAmber, palette::kEarthDeep);
    auto& player = Bar(card, "playerSlider", {0.5f, 0.f}, {0.f, 633.f}, {1200.f, 40.f}, kVictoryGreen, palette::kEarthDeep);
    player.showHandle = true;
    view.playerSlider = &player;
    view.auxPlayerL = &Bar(card, "auxPlayerL", {0.5f, 0.f}, {0.f, 658.f}, {1200.f, 8.f}, palette::kAmber, palette::kEarthDeep);
    auto& enemy = Bar(card, "enemySlider", {0.5f, 0.f}, {0.f, 688.f}, {1200.f, 40.f}, kEnemyRed, palette::kEarthDeep);
    // Fills from the right, against ours. A quarter full, it covers 900 to 1200 of its width, and
    // our bar at three quarters ends at that same 900, so the two appear to push against each
    // other.
    enemy.direction = rt::Slider::Direction::RightToLeft;
    view.enemySlider = &enemy;
    // Under the bars, between what the fight cost and what it brought.
    view.sliderText = &CentredText(card, "sliderText", {0.5f, 0.f}, {0.f, 751.f}, {600.f, 70.f}, 52.f, palette::kCream);

    // What the fight cost and brought, shown once it is over.
    auto& lost = kit::Box(card, "soldiersLost", {0.f, 0.f}, {60.f, 716.f}, {420.f, 70.f}, {0.f, 0.f});
    auto& skull = kit::Box(lost, "Icon", {0.f, 0.5f}, {}, {60.f, 60.f}, {0.f, 0.5f});
    kit::Emoji(skull, "💀");
    auto& lostText = kit::Box(lost, "Text", {0.f, 0.5f}, {72.f, 0.f}, {348.f, 70.f}, {0.f, 0.5f});
    view.soldiersLostText = &kit::Text(lostText, {}, 34.f, palette::kSand);
    view.soldiersLostText.get()->horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    // The view gets the whole row besides its label, so the skull can be shown and hidden along
    // with the text.
    view.soldiersLost = &lost;
    // Mirrors the losses at the other edge. On the 1560 wide card the losses take 60 to 480, the
    // text in the middle 480 to 1080 and the food 1080 to 1500; they touch without overlapping, so
    // none can be widened alone.
    auto& food = kit::Box(card, "foodGained", {1.f, 0.f}, {-60.f, 716.f}, {420.f, 70.f}, {1.f, 0.f});
    auto& meat = kit::Box(food, "Icon", {0.f, 0.5f}, {}, {60.f, 60.f}, {0.f, 0.5f});
    kit::Emoji(meat, "🍖");
    auto& foodText = kit::Box(food, "foodGainedDescribtion", {0.f, 0.5f}, {72.f, 0.f}, {348.f, 70.f}, {0.f, 0.5f});
    view.foodGainedDescribtion = &kit::Text(foodText, {}, 34.f, palette::kSand);
    view.foodGainedDescribtion.get()->horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    view.foodGained = &food;

    // The phase's controls along the bottom.
    auto button = [&card](std::string name, float x, std::string key, const kit::ButtonStyle& style,
                          std::string_view emoji) -> rt::Button& {
        // All three buttons share this size and height from the bottom; only x sets them apart,
        // measured from the card's middle to the button's.
        auto& o = kit::Box(card, std::move(name), {0.5f, 1.f}, {x, -20.f}, {440.f, 110.f}, {0.5f, 1.f});
        return kit::Button(o, std::move(key), style, emoji);
    };
    auto& cancel = button("cancelButton", -260.f, "Button/Close", kit::SecondaryButton(), "✖️");
    view.cancelButton = &cancel;
    const wiring::Refresh refresh = wiring::ViewOf(view);
    wiring::Wire(cancel, refresh, [&screen] { screen.Back(); });
    auto& start = button("startFightButton", 260.f, "Button/StartFight", kit::PrimaryButton(), "⚔️");
    view.startFightButton = &start;
    wiring::Wire(start, refresh, [&screen] { screen.StartFight(); });
    // Lies across the other two: it spans -220 to 220, while cancel ends at -40 and start begins
    // at 40. It therefore cannot be shown together with either of them without covering 180 units
    // of it.
    auto& flee = button("fleeButton", 0.f, "Button/Flee", kit::SecondaryButton(), "🏃");
    view.fleeButton = &flee;
    wiring::Wire(flee, refresh, [&screen] { screen.Flee(); });

    root.SetActive(false);
    return screen;
}

} // namespace

// Braces evaluate from left to right, so the preparation card is always created before the live
// fight and comes earlier among the canvas's children.
FightPopUps BuildFightPopUps(rt::SceneObject& canvas) { return {BuildPreparation(canvas), BuildLiveFight(canvas)}; }

} // namespace myrmica
