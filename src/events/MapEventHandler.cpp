/*
 * Turns tile events from the bus into lines of the feed and runs the panel that shows them.
 * TileEventreceiver looks the message up in a table and AddEntry queues the line in activeEvents,
 * which calls back BuildEntry once an entry is read; with the panel on, that happens at once.
 * NextTurnEvent empties the list and destroys what was built. The slide lives in three fields:
 * ExpandPanel sets target, Update moves toward it using velocity, and isExpanded changes on
 * arrival or when MakePanelVisible puts the panel back to collapsed.
 */
#include "events/MapEventHandler.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/Constants/GenericEventMessages.h"
#include "core/Constants/TEventMessages.h"
#include "core/EventManager.h"
#include "core/Terms.h"
#include "events/EventPanelItem.h"
#include "map/Tile.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {

using Messages = Constants::TEventMessages;

// What the feed shows for each tile-event message: its text and the icon's index in the pool.
struct FeedLine {
    std::string_view message;
    std::string_view term;
    int icon;
};
constexpr FeedLine kLines[] = {
    {Messages::TE_tileExplored, "MapEventMenu/TileExplored", 0},
    {Messages::TE_harvestDone, "MapEventMenu/TileHarvested", 1},
    {Messages::TE_readyToFight, "MapEventMenu/AntsReadyToFight", 2},
    {Messages::TE_AIattacksTile, "MapEventMenu/AntsAreAttackingUs", 2},
    {Messages::TE_AIfound, "MapEventMenu/AntsFound", 3},
    {Messages::TE_outpostConstructed, "MapEventMenu/OutpostConstructed", 4},
    {Messages::TE_outpostHarvest, "MapEventMenu/AnOutpostGatheredResources", 4},
    {Messages::TE_outpostDeconstructed, "MapEventMenu/OutpostDestroyed", 5},
    {Messages::TE_returning, "MapEventMenu/AntsReturnedHome", 6},
    {Messages::TE_tileFrozen, "MapEventMenu/TileFroze", 7},
    {Messages::TE_tileAntsInFreezingDanger, "MapEventMenu/AntsAboutToFreeze", 8},
    {Messages::TE_tileScouted, "MapEventMenu/Scouts", 9},
    {Messages::TE_scoutingfailed, "MapEventMenu/ScoutingFailed", 10},
};

constexpr std::string_view kCollapsedLabel = ">>";
constexpr std::string_view kExpandedLabel = "<<";

// An exact comparison is enough because target is reset with {} rather than computed. It also
// means that neither expandedPos nor collapsedPos may be (0, 0), since a slide heading there would
// count as rest.
bool IsZero(rt::Vec2 v) { return v.x == 0.f && v.y == 0.f; }

} // namespace

MapEventHandler* MapEventHandler::instance(const rt::Scene& scene) { return scene.Instance<MapEventHandler>(); }

bool MapEventHandler::OnAttach() {
    scene().SetInstance(this);
    return true;
}

void MapEventHandler::OnDestroy() { scene().ClearInstance(this); }

void MapEventHandler::OnEnable() {
    // Both handlers capture this, so OnDisable has to drop them under the same event names and
    // owner.
    EventManager::StartListening(scene(), EventManager::TileEventName, this,
                                 TileEvent::Handler([this](const std::string& id, Tile* tile) { TileEventreceiver(id, tile); }));
    EventManager::StartListening(scene(), Constants::GenericEventMessages::GE_NextTurn, this,
                                 EventManager::GenericEvent::Handler([this] { NextTurnEvent(); }));
}

void MapEventHandler::OnDisable() {
    EventManager::StopTileListening(scene(), EventManager::TileEventName, this);
    EventManager::StopListening(scene(), Constants::GenericEventMessages::GE_NextTurn, this);
}

void MapEventHandler::NextTurnEvent() {
    // Only built entries come back from Clear; news still waiting has no scene object and is
    // simply dropped. An entry whose object is already gone gives null and is skipped.
    for (const rt::Weak<EventPanelItem>& item : activeEvents.Clear())
        if (EventPanelItem* entry = item.get()) scene().Destroy(&entry->gameObject());
}

void MapEventHandler::TileEventreceiver(const std::string& id, Tile* tile) {
    for (const FeedLine& line : kLines) {
        if (line.message != id) continue;
        // An event without its tile has nowhere to lead to.
        if (!tile) {
            scene().log().Warning("Tile event without a tile: " + id);
            return;
        }
        // The tutorial hint is told of the harvest even when AddEntry then adds nothing for want
        // of a panel or prefab.
        if (line.message == Messages::TE_harvestDone)
            if (TutorialHints* hints = tutorials.Get(scene())) hints->SetTileWasHarvested();
        AddEntry(*tile, std::string(line.term), line.icon);
        return;
    }
    scene().log().Message("Default triggered with: " + id);
}

void MapEventHandler::AddEntry(Tile& tile, const std::string& term, int icon) {
    if (!contentPanel || !eventItem) return;
    // The camera sits at the top of the scene, so the tile's place in the world is where it glides.
    activeEvents.Add({tile.gameObject().WorldPosition(), Term(scene(), term), icon});
    // An entry that comes while the feed is shown takes its row at once; the rows above it
    // stay. A hidden feed is laid out when it is shown.
    if (!PanelOn()) return;
    // The list's size already counts the waiting entry, so the heights fit it before it exists.
    // BuildAll then goes through BuildEntry, which sets the new row itself, so the older rows need
    // no second pass.
    PlaceList();
    activeEvents.BuildAll();
}

rt::Weak<EventPanelItem> MapEventHandler::BuildEntry(const FeedEntries::News& news, std::size_t row) {
    rt::SceneObject* parent = contentPanel ? &contentPanel->gameObject() : nullptr;
    if (!parent || !eventItem) return {};
    auto* entry = scene().Instantiate(eventItem, {}, {}, parent).GetComponent<EventPanelItem>();
    if (!entry) return {};
    // The cast gives null when mainCam is empty or is no CameraGlide, and the entry is filled in
    // all the same.
    entry->PopulateItem(news.tilePos, news.text, news.icon, dynamic_cast<CameraGlide*>(mainCam.get()));
    PlaceRow(entry, row);
    return entry;
}

bool MapEventHandler::PanelOn() const {
    const rt::SceneObject* panel = mainPanel.get();
    return panel && panel->activeSelf();
}

void MapEventHandler::PlaceEntries() {
    PlaceList();
    // Reading activeEvents[i] builds whatever is still waiting, so this loop is where a feed that
    // was hidden gets its objects. PlaceRow accepts the null of an entry that could not be built.
    for (std::size_t i = 0; i < activeEvents.size(); ++i) PlaceRow(activeEvents[i].get(), i);
}

void MapEventHandler::PlaceList() {
    // With unitScale 1, ten entries make the content 10 * 60 + 10 = 610 high, while a view of
    // seven is 7 * 60 + 10 = 430; the difference is what scrolls.
    const auto height = [this](std::size_t entries) { return (EntryHeight * static_cast<float>(entries) + ContentMargin) * unitScale; };
    if (rt::RectTransform* content = contentPanel.get()) content->sizeDelta.y = height(activeEvents.size());
    // A negative visibleEntries is raised to 0 before the cast, as it would otherwise turn into a
    // huge unsigned count and the list would grow to all its entries.
    const float list = height(std::min(activeEvents.size(), static_cast<std::size_t>(std::max(visibleEntries, 0))));
    if (rt::ScrollRect* scroll = scrollView.get()) {
        if (auto* view = scroll->gameObject().GetComponent<rt::RectTransform>()) view->sizeDelta.y = list;
        scroll->ScrollBy(0.f); // still within the list, which may have shrunk
    }
    if (rt::SceneObject* column = contentWindow.get())
        if (auto* rect = column->GetComponent<rt::RectTransform>()) rect->sizeDelta.y = headerHeight * unitScale + list;
}

void MapEventHandler::PlaceRow(EventPanelItem* entry, std::size_t row) {
    // The half height puts the position at the entry's middle: at unitScale 1, row 0 lies at 30
    // and row 2 at 30 + 120 = 150.
    auto* rect = entry ? entry->gameObject().GetComponent<rt::RectTransform>() : nullptr;
    // Our canvas's y runs downward: entry i sits i rows below the first.
    if (rect) rect->anchoredPosition.y = (EntryHeight / 2.f + EntryHeight * static_cast<float>(row)) * unitScale;
}

void MapEventHandler::HidePanel() {
    if (rt::SceneObject* panel = mainPanel.get()) panel->SetActive(false);
}

void MapEventHandler::MakePanelVisible() {
    rt::SceneObject* panel = mainPanel.get();
    if (!panel) return;
    if (activeEvents.empty()) {
        panel->SetActive(false);
        return;
    }
    panel->SetActive(true);
    PlaceEntries();
    if (isExpanded) {
        SetAnchoredPosition(collapsedPos);
        isExpanded = false;
        SetExpandLabel(false);
    }
}

// Only the target is set here; Update does the moving. From rest and collapsed, the first press
// heads for expandedPos. A second press before arrival finds target equal to expandedPos and heads
// back, although isExpanded is still false.
void MapEventHandler::ExpandPanel() {
    // While sliding, the press turns the slide round; at rest it goes the other way.
    const bool open = IsZero(target) ? isExpanded : target == expandedPos;
    target = open ? collapsedPos : expandedPos;
}

void MapEventHandler::Update() {
    if (IsZero(target)) return;
    const rt::Vec2 at = AnchoredPosition();
    const float dt = scene().deltaTime();
    // The velocity is carried from frame to frame, so a slide that is turned round brakes before
    // it reverses. The axes are damped apart, so MaxSpeed limits each one by itself.
    const rt::Vec2 next{rt::SmoothDamp(at.x, target.x, velocity.x, SmoothTime, dt, MaxSpeed),
                        rt::SmoothDamp(at.y, target.y, velocity.y, SmoothTime, dt, MaxSpeed)};
    SetAnchoredPosition(next);
    // Its last steps are too small to show: the slide goes on even when a frame looks like the
    // one before, so that it ends and its label turns.
    if ((target - next).Length() >= Arrived) {
        scene().WantFrameBy(scene().timeExact());
        return;
    }
    // The exact comparison holds because target is a copy of one of the two positions. The panel
    // is not snapped to it and may rest up to 0.2 units away.
    isExpanded = target == expandedPos;
    SetExpandLabel(isExpanded);
    // This has to come last: the zero marks rest, and the lines above still read where the slide
    // was heading.
    target = {};
}

rt::Vec2 MapEventHandler::AnchoredPosition() const {
    const rt::RectTransform* rect = mainPanelRec.get();
    // A zero unitScale would divide by zero, so it gives the zero position, as a missing panel
    // does.
    return rect && unitScale != 0.f ? rect->anchoredPosition * (1.f / unitScale) : rt::Vec2{};
}

void MapEventHandler::SetAnchoredPosition(rt::Vec2 units) {
    if (rt::RectTransform* rect = mainPanelRec.get()) rect->anchoredPosition = units * unitScale;
}

void MapEventHandler::SetExpandLabel(bool expanded) {
    if (rt::Label* label = expandDesc.get()) label->text = std::string(expanded ? kExpandedLabel : kCollapsedLabel);
}

// Listing the controls reads each entry and so builds the waiting ones, even while the feed is
// hidden.
std::vector<NamedControl> MapEventHandler::Controls() const {
    std::vector<NamedControl> controls{{"expandButton", ObjectOf(expandButton)}};
    for (std::size_t i = 0; i < activeEvents.size(); ++i)
        controls.push_back({"activeEvents[" + std::to_string(i) + "]", ObjectOf(activeEvents[i])});
    return controls;
}

} // namespace myrmica
