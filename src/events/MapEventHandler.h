#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/ControlSource.h"
#include "core/Hooks/CameraGlide.h"
#include "core/SceneHook.h"
#include "events/FeedEntries.h"
#include "map/TutorialHints.h"
#include "runtime/Component.h"
#include "runtime/Prefab.h"
#include "runtime/SceneObject.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollRect.h"

namespace myrmica {

class EventPanelItem;
class Tile;

// The map event feed: one entry per map event of the current turn, oldest first, in a panel
// that slides in from the left of the map screen. Past `visibleEntries` the list scrolls. It
// listens on the bus while its own object is active (which it stays in the nest too, so that
// the turn's news is caught) and empties at the start of every turn; an entry is built when
// first shown or read. Positions and sizes are in interface units: `unitScale` reference
// pixels each.
class MapEventHandler : public rt::Component, public ControlSource {
public:
    // Height of one entry and the content's margin, interface units.
    static constexpr float EntryHeight = 60.f;
    static constexpr float ContentMargin = 10.f;
    static constexpr float SmoothTime = 0.3f;
    static constexpr float MaxSpeed = 800.f;
    static constexpr float Arrived = 0.2f;

    // The scene's feed (set when it is created), or nullptr.
    static MapEventHandler* instance(const rt::Scene& scene);

    // Parent of the entries; its height follows their number.
    rt::Weak<rt::RectTransform> contentPanel;
    // The feed as a whole, shown and hidden.
    rt::Weak<rt::SceneObject> mainPanel;
    rt::Weak<rt::RectTransform> mainPanelRec;
    rt::Prefab eventItem;
    // The expand control's label: ">>" collapsed, "<<" expanded.
    rt::Weak<rt::Label> expandDesc;
    // The expand control itself, for the driver.
    rt::Weak<rt::Button> expandButton;
    // The column: the title over the list, as tall as both.
    rt::Weak<rt::SceneObject> contentWindow;
    // The list's scroll view inside the column, which holds `contentPanel`.
    rt::Weak<rt::ScrollRect> scrollView;
    // Interface units of the column above the list.
    float headerHeight = 0.f;
    // The most entries in view at once; the list scrolls through the rest.
    int visibleEntries = 7;
    // The map camera's controller, a CameraGlide.
    rt::Weak<rt::Component> mainCam;
    SceneHook<TutorialHints> tutorials;
    FeedEntries activeEvents{[this](const FeedEntries::News& news, std::size_t row) { return BuildEntry(news, row); }};
    bool isExpanded = false;
    rt::Vec2 expandedPos{165.f, 225.f};
    rt::Vec2 collapsedPos{-100.f, 225.f};
    rt::Vec2 velocity;
    // Where the slide heads; zero while the feed rests.
    rt::Vec2 target;
    // Reference pixels per interface unit.
    float unitScale = 1.f;

    void HidePanel();
    // Lays the entries out and shows the feed, collapsed; hides it while it has no entry.
    void MakePanelVisible();
    // The expand control: slides the feed open, or shut again (also halfway through a slide).
    void ExpandPanel();

    void TileEventreceiver(const std::string& id, Tile* tile);
    void NextTurnEvent();

    // The feed's anchored position in interface units.
    rt::Vec2 AnchoredPosition() const;

    std::vector<NamedControl> Controls() const override;

protected:
    bool OnAttach() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void AddEntry(Tile& tile, const std::string& term, int icon);
    rt::Weak<EventPanelItem> BuildEntry(const FeedEntries::News& news, std::size_t row);
    // Whether the feed itself is switched on: its entries are then built as they come.
    bool PanelOn() const;
    // The content's height and each entry's row; the list and the column as tall as the entries
    // in view.
    void PlaceEntries();
    void PlaceList();
    void PlaceRow(EventPanelItem* entry, std::size_t row);
    void SetAnchoredPosition(rt::Vec2 units);
    void SetExpandLabel(bool expanded);
};

} // namespace myrmica
