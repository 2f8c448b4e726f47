/*
 * Lays out a large tappable message card on the menu and hands its parts to an InfoBox component,
 * which receives the press. The parts are made back to front, the shadow before the card, and the
 * InfoBox comes last because its pointers need the finished objects. Nothing here decides when the
 * card shows; the box and its CanvasGroup are passed on for that.
 */
#include "scene/InfoBoxCard.h"

#include "runtime/Scene.h"
#include "runtime/ui/CanvasGroup.h"
#include "scene/ControlWiring.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/InfoBox.h"
#include "ui/RemoteConfigManager.h"

namespace myrmica {

void BuildInfoBox(rt::SceneObject& menu) {
    rt::Scene& scene = menu.scene();
    scene.CreateObject("RemoteConfigManager").AddComponent<RemoteConfigManager>();

    // The CanvasGroup sits on the outer box, so shadow and card both lie under the one group that
    // InfoBox is given.
    auto& box = kit::Box(menu, "InfoBox", {0.f, 0.f}, {90.f, 545.f}, {1000.f, 320.f}, {0.f, 0.f});
    auto& group = box.AddComponent<rt::CanvasGroup>();
    // The card is the button, so that the whole message is one large target.
    auto& shadow = kit::Fill(box, "Shadow");
    shadow.GetComponent<rt::RectTransform>()->SetStretch(-6.f, 2.f, -6.f, -16.f);
    // The shadow takes no taps, so only the card itself acts as the button.
    shadow.AddComponent<rt::Image>(palette::kShade, rt::Picture::Rounded(palette::kCardRadius + 6.f)).raycastTarget = false;
    auto& card = kit::Fill(box, "infoButton");
    kit::Card(card, palette::kCard, palette::kCardRadius, palette::kAmber).outlineWidth = 4.f;
    auto& button = card.AddComponent<rt::Button>();

    // The message first: it is the card's text wherever the card is listed.
    auto& message = kit::Box(card, "Message", {0.f, 0.f}, {48.f, 120.f}, {904.f, 124.f}, {0.f, 0.f});
    auto& text = kit::Text(message, {}, 38.f, palette::kCream);
    text.horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    text.verticalAlignment = rt::Label::VerticalAlignment::Top;
    text.minFontSize = 24.f;
    text.richText = false; // the text comes from outside the game and is shown as written

    // Icon and title share the top row: the icon spans 40 to 120 and the title 140 to 952, where
    // the message (48 + 904) ends too.
    auto& icon = kit::Box(card, "Icon", {0.f, 0.f}, {40.f, 28.f}, {80.f, 80.f}, {0.f, 0.f});
    kit::Emoji(icon, "📣");
    auto& title = kit::Box(card, "Title", {0.f, 0.f}, {140.f, 28.f}, {812.f, 80.f}, {0.f, 0.f});
    kit::Term(title, "InfoBox/Title", 46.f, palette::kAmber, true).horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    auto& hint = kit::Box(card, "ReadMore", {1.f, 1.f}, {-44.f, -22.f}, {600.f, 56.f}, {1.f, 1.f});
    kit::Term(hint, "InfoBox/ReadMore", 34.f, palette::kSand, true).horizontalAlignment = rt::Label::HorizontalAlignment::Right;

    auto& info = box.AddComponent<InfoBox>();
    info.infoBoxCanvas = &box;
    info.infoBoxCanvasGroup = &group;
    info.buttonText = &text;
    info.infoButton = &button;
    info.linkHint = &hint;
    // The handler keeps a reference to info, so the button must not outlive the box that carries
    // it.
    wiring::Wire(button, [&info] { info.OnShowInfoButtonPressed(); });
}

} // namespace myrmica
