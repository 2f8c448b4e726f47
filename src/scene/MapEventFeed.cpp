#include "scene/MapEventFeed.h"

#include <vector>

#include "combat/LiveFightPopUp.h"
#include "events/EventPanelItem.h"
#include "events/EventToggler.h"
#include "events/MapEventHandler.h"
#include "map/Tile.h"
#include "runtime/Scene.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/ScrollRect.h"
#include "scene/ControlWiring.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/BackToNest.h"
#include "ui/MenuController.h"
#include "ui/RTS_NewSyntaxe.h"

namespace myrmica {

namespace {

// The feed's interface unit in reference pixels: an entry's row of 60 units is then a
// comfortable touch target.
constexpr float kUnit = 1.25f;
// In interface units: the column of entries, which the slide hides completely (its shadow
// included: the slide is 265 units), the tab that stays in view beside it, the title over the
// entries, and the most entries in view at once: seven rows keep the column clear of the map's
// corner controls, and the list scrolls through the rest.
constexpr float kPanelWidth = 330.f;
constexpr float kColumnWidth = 258.f;
constexpr float kTabWidth = 62.f;
constexpr float kTabHeight = 110.f;
constexpr float kTitleHeight = 44.f;
constexpr float kEntryWidth = 242.f;
constexpr float kEntryHeight = 56.f;
constexpr float kIconSize = 40.f;
constexpr int kVisibleEntries = 7;

constexpr float Px(float units) { return units * kUnit; }

// The icons by the index the feed gives each message.
std::vector<rt::Picture> EntryIcons() {
    std::vector<rt::Picture> pictures;
    for (const char* icon : {"🧭", "🧺", "⚔️", "🐜", "🛖", "🏚️", "🏠", "🧊", "🥶", "🔍", "🌫️"})
        pictures.push_back(rt::Picture::FromEmoji(icon));
    return pictures;
}

// One entry: a card with the icon at the left and the text beside it; the whole card is the tap.
void BuildEntry(rt::SceneObject& root, const std::vector<rt::Picture>& icons) {
    root.AddComponent<rt::RectTransform>().SetFixed({0.5f, 0.f}, {0.f, Px(MapEventHandler::EntryHeight / 2.f)},
                                                    {Px(kEntryWidth), Px(kEntryHeight)});
    kit::Card(root, palette::kEarth, Px(14.f), rt::Color{1, 1, 1, 0.12f});
    auto& button = root.AddComponent<rt::Button>();
    auto& item = root.AddComponent<EventPanelItem>();
    item.img_pool = icons;
    auto& icon = kit::Box(root, "eImage", {0.f, 0.5f}, {Px(8.f), 0.f}, {Px(kIconSize), Px(kIconSize)}, {0.f, 0.5f});
    item.eImage = &kit::Emoji(icon, "📜");
    const float textLeft = 8.f + kIconSize + 8.f;
    auto& text =
        kit::Box(root, "eText", {0.f, 0.5f}, {Px(textLeft), 0.f}, {Px(kEntryWidth - textLeft - 6.f), Px(kEntryHeight - 6.f)}, {0.f, 0.5f});
    auto& label = kit::Text(text, {}, Px(19.f), palette::kCream);
    label.horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    item.eText = &label;
    wiring::Wire(button, [&item] { item.GoToEventLocation(); });
}

// The tab at the column's right: a scroll and the arrow that says which way the feed will go.
void BuildTab(rt::SceneObject& panel, MapEventHandler& feed) {
    auto& tab = kit::Box(panel, "expandButton", {0.f, 0.f}, {Px(kColumnWidth + 4.f), 0.f}, {Px(kTabWidth), Px(kTabHeight)}, {0.f, 0.f});
    kit::RaisedCard(tab, palette::kEarthLight, Px(14.f), palette::kCardEdge);
    auto& button = tab.AddComponent<rt::Button>();
    wiring::Wire(button, [&feed] { feed.ExpandPanel(); });
    auto& icon = kit::Box(tab, "Icon", {0.5f, 0.f}, {0.f, Px(10.f)}, {Px(42.f), Px(42.f)}, {0.5f, 0.f});
    kit::Emoji(icon, "📜");
    auto& arrow = kit::Box(tab, "expandDesc", {0.5f, 1.f}, {0.f, Px(-8.f)}, {Px(kTabWidth), Px(44.f)}, {0.5f, 1.f});
    feed.expandDesc = &kit::Text(arrow, ">>", Px(26.f), palette::kCream, true);
    feed.expandButton = &button;
}

} // namespace

void BuildMapEventFeed(rt::SceneObject& mapScreen, BackToNest& switcher, MenuController& menus) {
    rt::Scene& scene = mapScreen.scene();
    // The feed listens from an object that stays active in the nest too: the turn's news
    // comes while the nest is shown.
    auto& feed = scene.CreateObject("MapEventHandler").AddComponent<MapEventHandler>();
    feed.unitScale = kUnit;
    if (rt::Camera* camera = switcher.mapCamera.get()) feed.mainCam = camera->gameObject().GetComponent<RTS_NewSyntaxe>();

    // Under everything else on the map screen: the pop-ups and the fight draw over it.
    auto& panel =
        kit::Box(mapScreen, "MapEventFeed", {0.f, 0.f}, feed.collapsedPos * kUnit, {Px(kPanelWidth), Px(kTabHeight)}, {0.5f, 0.f});
    panel.SetAsFirstSibling();
    feed.mainPanel = &panel;
    feed.mainPanelRec = panel.GetComponent<rt::RectTransform>();

    // The column grows with its entries up to the rows in view: the title over the list's
    // scroll view, on one backdrop.
    feed.headerHeight = kTitleHeight;
    feed.visibleEntries = kVisibleEntries;
    auto& window = kit::Box(panel, "contentWindow", {0.f, 0.f}, {}, {Px(kColumnWidth), Px(kTitleHeight)}, {0.f, 0.f});
    feed.contentWindow = &window;
    auto& backdrop = kit::Fill(window, "Backdrop");
    kit::RaisedCard(backdrop, palette::kCard.WithAlpha(0.94f), Px(18.f), palette::kCardEdge);
    auto& title = kit::Box(window, "Title", {0.f, 0.f}, {Px(12.f), Px(4.f)}, {Px(kColumnWidth - 24.f), Px(kTitleHeight - 8.f)}, {0.f, 0.f});
    kit::Term(title, "MapEventMenu/Title", Px(22.f), palette::kSand, true).horizontalAlignment = rt::Label::HorizontalAlignment::Left;
    auto& viewport = kit::Box(window, "Viewport", {0.f, 0.f}, {0.f, Px(kTitleHeight)},
                              {Px(kColumnWidth), Px(MapEventHandler::ContentMargin)}, {0.f, 0.f});
    viewport.AddComponent<rt::RectMask>();
    // Invisible, so that a finger between the entries drags the list too.
    viewport.AddComponent<rt::Image>().picture = rt::Picture::Nothing();
    auto& scroll = viewport.AddComponent<rt::ScrollRect>();
    scroll.wheelStep = Px(MapEventHandler::EntryHeight);
    feed.scrollView = &scroll;
    auto& content =
        kit::Box(viewport, "contentPanel", {0.5f, 0.f}, {}, {Px(kColumnWidth), Px(MapEventHandler::ContentMargin)}, {0.5f, 0.f});
    feed.contentPanel = content.GetComponent<rt::RectTransform>();
    scroll.content = feed.contentPanel;
    // A slim thumb in the right margin says how much more the list holds, and where.
    auto& thumb = kit::Box(viewport, "ScrollHandle", {1.f, 0.f}, {-Px(2.f), 0.f}, {Px(4.f), Px(40.f)}, {1.f, 0.f});
    kit::Card(thumb, palette::kSand.WithAlpha(0.7f), Px(2.f)).raycastTarget = false;
    thumb.SetActive(false);
    scroll.handle = thumb.GetComponent<rt::RectTransform>();
    BuildTab(panel, feed);
    // The icons are made once for all entries: a busy turn brings many.
    feed.eventItem = rt::Prefab{"EventPanelItem", [icons = EntryIcons()](rt::SceneObject& root) { BuildEntry(root, icons); }};

    panel.SetActive(false);
    switcher.mapEventHandler = &panel;
    // The live fight covers the whole map.
    if (LiveFightPopUp* fight = menus.fightMenu.get()) fight->gameObject().AddComponent<EventToggler>();
}

} // namespace myrmica
