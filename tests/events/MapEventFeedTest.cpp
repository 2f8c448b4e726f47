// The map event feed in the game scene: which tile events become entries, their order, rows
// and icons, the slide of the tab, the covering screens, and the glide to an entry's tile.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "combat/LiveFightPopUp.h"
#include "core/EventManager.h"
#include "events/EventPanelItem.h"
#include "events/EventToggler.h"
#include "events/MapEventHandler.h"
#include "map/GridBuilder.h"
#include "map/Tile.h"
#include "runtime/Scene.h"
#include "runtime/input/Input.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/UIEventSystem.h"
#include "sim/Command.h"
#include "sim/Driver.h"
#include "sim/UiDump.h"
#include "support/TempFolder.h"
#include "ui/MenuController.h"
#include "ui/RTS_NewSyntaxe.h"
#include "ui/TutorialControl.h"

namespace myrmica {
namespace {

// A new game in the driver (term keys shown as texts), its first tutorial put away.
struct FeedGame {
    // The driver is handed the folder, out and err, so all three must be declared before it. Run
    // returns the error text, and an empty string therefore means the command was accepted.
    FeedGame() : driver(Options(folder), out, err) {
        EXPECT_EQ(Run("new-game workers=60"), "");
        EXPECT_EQ(Run("call TutorialClosed"), "");
    }
    // Static because it runs in the initialiser list, before the driver exists.
    static sim::DriverOptions Options(const testsupport::TempFolder& f) {
        sim::DriverOptions o;
        o.dataDir = f.path().string();
        o.language = "keys";
        return o;
    }
    std::string Run(const std::string& line) {
        // Emptied before each command, so the returned text belongs to this line alone.
        err.str("");
        driver.Execute(sim::Command::Parse(line, ++lineNumber));
        return err.str();
    }
    rt::Scene& scene() { return driver.scene(); }
    MapEventHandler& feed() { return *MapEventHandler::instance(scene()); }
    // The grid is a flat list with 17 tiles to a row: At(14, 8) is 17 * 14 + 8 = 246. A column of
    // 17 or more would name a tile in a later row.
    Tile& At(int row, int column) { return *GridBuilder::instance(scene())->TileAt(static_cast<std::size_t>(17 * row + column)); }
    void Raise(const std::string& message, Tile* tile) { EventManager::TriggerEvent(scene(), EventManager::TileEventName, message, tile); }
    bool FeedShown() { return feed().mainPanel->activeInHierarchy(); }
    // Uses at(), so an index past the end throws instead of reading beyond the list.
    EventPanelItem& Entry(std::size_t i) { return *feed().activeEvents.at(i).get(); }
    float RowY(std::size_t i) { return Entry(i).gameObject().GetComponent<rt::RectTransform>()->anchoredPosition.y; }
    RTS_NewSyntaxe& camera() { return *scene().FindObjectOfType<RTS_NewSyntaxe>(true); }
    // The feed slid open with the driver, as a player opens it.
    void OpenFeed() {
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_EQ(Run("feed expand"), "");
        // Two seconds let the slide finish, and only then is isExpanded looked at.
        ASSERT_EQ(Run("wait 2"), "");
        ASSERT_TRUE(feed().isExpanded);
    }

    testsupport::TempFolder folder;
    std::ostringstream out, err;
    sim::Driver driver;
    int lineNumber = 0;
};

void ExpectNear(rt::Vec2 actual, rt::Vec2 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// The icon is an index into the entry's img_pool. Several messages share one: both fight messages
// use 2, and an outpost built or harvested uses 4.
TEST(MapEventFeed, EachMapEventBecomesAnEntryWithItsTextAndIcon) {
    struct Case {
        const char* message;
        const char* term;
        std::size_t icon;
    };
    const Case cases[] = {
        {"TE_explored", "MapEventMenu/TileExplored", 0},
        {"TE_doneHarvesting", "MapEventMenu/TileHarvested", 1},
        {"TE_readyToFight", "MapEventMenu/AntsReadyToFight", 2},
        {"TE_AIattacksTile", "MapEventMenu/AntsAreAttackingUs", 2},
        {"TE_AIfound", "MapEventMenu/AntsFound", 3},
        {"TE_op_constructed", "MapEventMenu/OutpostConstructed", 4},
        {"TE_OutpostHarvest", "MapEventMenu/AnOutpostGatheredResources", 4},
        {"TE_op_deconstructed", "MapEventMenu/OutpostDestroyed", 5},
        {"TE_returning", "MapEventMenu/AntsReturnedHome", 6},
        {"TE_tileFrozen", "MapEventMenu/TileFroze", 7},
        {"TE_AntsAboutToFreeze", "MapEventMenu/AntsAboutToFreeze", 8},
        {"TE_scouted", "MapEventMenu/Scouts", 9},
        {"TE_scoutingfailed", "MapEventMenu/ScoutingFailed", 10},
    };
    FeedGame g;
    std::size_t n = 0;
    for (const Case& c : cases) {
        g.Raise(c.message, &g.At(14, 8));
        // Stops the test if no entry was added, because the next line reaches for the newest one.
        ASSERT_EQ(g.feed().activeEvents.size(), ++n) << c.message;
        EventPanelItem& entry = g.Entry(n - 1);
        EXPECT_EQ(entry.eText->text, c.term) << c.message;
        // The range is checked before the pool is indexed with the same number.
        ASSERT_LT(c.icon, entry.img_pool.size()) << c.message;
        EXPECT_EQ(entry.eImage->picture.name, entry.img_pool[c.icon].name) << c.message;
    }
    // Any other message is only noted in the log.
    g.Raise("TE_somethingElse", &g.At(14, 8));
    EXPECT_EQ(g.feed().activeEvents.size(), n);
    EXPECT_TRUE(g.scene().log().Contains("Default triggered with: TE_somethingElse"));
}

TEST(MapEventFeed, EntriesStandOldestFirstOneRowEachAndGoAtTheNextTurn) {
    FeedGame g;
    EXPECT_EQ(g.Run("map"), "");
    EXPECT_FALSE(g.FeedShown()) << "no news, no feed";
    // Back in the nest, so the three events arrive while the feed is hidden and their rows are
    // checked when the map opens.
    EXPECT_EQ(g.Run("nest"), "");
    // Lengths on the screen are design units times this scale, so the expectations below multiply
    // by it.
    const float unit = g.feed().unitScale;
    Tile* tiles[] = {&g.At(14, 8), &g.At(16, 8), &g.At(15, 7)};
    for (Tile* t : tiles) g.Raise("TE_explored", t);
    EXPECT_EQ(g.Run("map"), "");
    ASSERT_TRUE(g.FeedShown());
    for (std::size_t i = 0; i < 3; ++i) {
        const rt::Vec3 at = tiles[i]->gameObject().WorldPosition();
        EXPECT_EQ(g.Entry(i).tilePos, at) << i;
        // Rows stand 60 apart and the first is at 30, which gives 30, 90 and 150 in the order the
        // events were raised.
        EXPECT_FLOAT_EQ(g.RowY(i), (30.f + 60.f * static_cast<float>(i)) * unit) << i;
    }
    // Content height is 60 for each entry plus 10 over: 190 units for three entries, 250 for four.
    EXPECT_FLOAT_EQ(g.feed().contentPanel->sizeDelta.y, (60.f * 3 + 10.f) * unit);
    // An entry that comes while the feed is shown takes the next row at once.
    g.Raise("TE_AIfound", &g.At(13, 8));
    EXPECT_FLOAT_EQ(g.RowY(3), (30.f + 180.f) * unit);
    EXPECT_FLOAT_EQ(g.feed().contentPanel->sizeDelta.y, (60.f * 4 + 10.f) * unit);

    // Taken before the turn, since the entry can no longer be reached through activeEvents
    // afterwards.
    rt::SceneObject* first = &g.Entry(0).gameObject();
    EventManager::TriggerEvent(g.scene(), "ge_nextturn");
    EXPECT_TRUE(g.feed().activeEvents.empty());
    EXPECT_FALSE(first->IsAlive());
    // Asking for the panel is not enough to show it: an empty feed stays hidden.
    g.feed().MakePanelVisible();
    EXPECT_FALSE(g.FeedShown());
}

TEST(MapEventFeed, AFinishedHarvestAloneTellsTheTutorials) {
    FeedGame g;
    TutorialControl& tutorials = *TutorialControl::Instance(g.scene());
    // TE_OutpostHarvest is in the list on purpose: an outpost's harvest must not count as the
    // player's finished harvest.
    for (const char* message : {"TE_explored", "TE_returning", "TE_OutpostHarvest", "TE_scouted"}) g.Raise(message, &g.At(14, 8));
    EXPECT_FALSE(tutorials.tilewasHarvested);
    g.Raise("TE_doneHarvesting", &g.At(14, 8));
    EXPECT_TRUE(tutorials.tilewasHarvested);
}

TEST(MapEventFeed, TheTabSlidesTheFeedOpenAndShutNeverFasterThanItsLimit) {
    FeedGame g;
    g.Raise("TE_explored", &g.At(14, 8));
    EXPECT_EQ(g.Run("map"), "");
    MapEventHandler& feed = g.feed();
    ExpectNear(feed.AnchoredPosition(), feed.collapsedPos, 0.001f, "starts shut");
    EXPECT_EQ(feed.expandDesc->text, ">>");

    feed.ExpandPanel();
    // The furthest the tab may move in one frame at 60 frames a second, with a little room for
    // float rounding.
    const float perFrame = MapEventHandler::MaxSpeed / 60.f + 0.01f;
    float x = feed.AnchoredPosition().x;
    // Stepped one frame at a time for two seconds, so the check sees each single move. The
    // position may stand still but must not go back.
    for (int frame = 0; frame < 120; ++frame) {
        g.driver.AdvanceFrames(1);
        const float now = feed.AnchoredPosition().x;
        EXPECT_LE(now - x, perFrame) << frame;
        EXPECT_GE(now, x) << frame;
        x = now;
    }
    ExpectNear(feed.AnchoredPosition(), feed.expandedPos, MapEventHandler::Arrived, "open");
    EXPECT_TRUE(feed.isExpanded);
    EXPECT_EQ(feed.expandDesc->text, "<<");
    // A zero target means that no slide is under way; it is cleared on arrival.
    EXPECT_EQ(feed.target, rt::Vec2{});

    EXPECT_EQ(g.Run("feed expand"), "");
    EXPECT_EQ(g.Run("wait 2"), "");
    ExpectNear(feed.AnchoredPosition(), feed.collapsedPos, MapEventHandler::Arrived, "shut again");
    EXPECT_FALSE(feed.isExpanded);
    EXPECT_EQ(feed.expandDesc->text, ">>");

    // Pressed again halfway open, the slide turns back.
    EXPECT_EQ(g.Run("feed expand"), "");
    // About six frames, enough to leave the collapsed position but not to arrive.
    EXPECT_EQ(g.Run("wait 0.1"), "");
    EXPECT_GT(feed.AnchoredPosition().x, feed.collapsedPos.x + 1.f);
    EXPECT_EQ(g.Run("feed expand"), "");
    // The second press gives the running slide a new target instead of waiting for it to end.
    EXPECT_EQ(feed.target, feed.collapsedPos);
    EXPECT_EQ(g.Run("wait 2"), "");
    ExpectNear(feed.AnchoredPosition(), feed.collapsedPos, MapEventHandler::Arrived, "turned back");
    EXPECT_FALSE(feed.isExpanded);

    // Laid out again while open, the feed snaps shut.
    g.OpenFeed();
    feed.MakePanelVisible();
    // No frame has run since the call and the tolerance is far tighter than for a slide, so the
    // feed must jump shut at once.
    ExpectNear(feed.AnchoredPosition(), feed.collapsedPos, 0.001f, "snapped shut");
    EXPECT_FALSE(feed.isExpanded);
    EXPECT_EQ(feed.expandDesc->text, ">>");
}

TEST(MapEventFeed, TappingAnEntryGlidesTheCameraToItsTileLowerWhenTilted) {
    struct Case {
        float tilt;
        float lower;
    };
    // The camera aims below the tile by an amount that grows with the tilt. 325 degrees is 35
    // short of a full turn and gives 400; 342.5 is half that, 17.5 short, and gives 200; no tilt
    // gives 0.
    for (const Case c : {Case{0.f, 0.f}, Case{325.f, 400.f}, Case{342.5f, 200.f}}) {
        // A new game for each tilt, so neither the camera's place nor the open feed carries over.
        FeedGame g;
        Tile& tile = g.At(12, 10);
        g.Raise("TE_scouted", &tile);
        EXPECT_EQ(g.Run("map"), "");
        RTS_NewSyntaxe& camera = g.camera();
        camera.gameObject().transform.localEulerAngles = {c.tilt, 0.f, 0.f};
        g.OpenFeed();
        // Read before the tap, because the glide must keep the camera's own z and change only x
        // and y.
        const float z = camera.gameObject().transform.localPosition.z;
        EXPECT_EQ(g.Run("feed 0"), "");
        const rt::Vec3 at = tile.gameObject().WorldPosition();
        EXPECT_TRUE(camera.autoMove) << c.tilt;
        EXPECT_NEAR(camera.target.x, at.x, 0.01f) << c.tilt;
        EXPECT_NEAR(camera.target.y, at.y - c.lower, 0.01f) << c.tilt;
        EXPECT_EQ(camera.target.z, z) << c.tilt;
        // Time for the glide to end. It counts as arrived once autoMove is off, within 10 units of
        // the target and not exactly on it.
        EXPECT_EQ(g.Run("wait 3"), "");
        EXPECT_FALSE(camera.autoMove) << c.tilt;
        EXPECT_LT(rt::Distance(camera.gameObject().transform.localPosition, camera.target), 10.f) << c.tilt;
    }
}

// Twelve entries: seven rows show, a finger or the wheel scrolls to the rest, and every
// entry can be reached and tapped.
TEST(MapEventFeed, ALongFeedScrollsSoThatEveryEntryCanBeReached) {
    FeedGame g;
    // Twelve tiles down one column, rows 8 to 19, so entry i always belongs to tile(i).
    const auto tile = [&g](int i) -> Tile& { return g.At(8 + i, 8); };
    for (int i = 0; i < 12; ++i) g.Raise("TE_explored", &tile(i));
    EXPECT_EQ(g.Run("map"), "");
    EXPECT_EQ(g.Run("call TutorialClosed"), ""); // the map's first tutorial would take the pointer
    MapEventHandler& feed = g.feed();
    rt::ScrollRect& list = *feed.scrollView;
    const float unit = feed.unitScale;
    // The viewport stops growing at seven rows, 430 units, while the content goes on to 730.
    EXPECT_FLOAT_EQ(list.ViewportHeight(), (60.f * 7 + 10.f) * unit);
    EXPECT_FLOAT_EQ(list.ContentHeight(), (60.f * 12 + 10.f) * unit);
    // The window is the header plus that same viewport height.
    EXPECT_FLOAT_EQ(feed.contentWindow->GetComponent<rt::RectTransform>()->sizeDelta.y, (feed.headerHeight + 430.f) * unit);
    // Which entries the driver reports shown.
    const auto shown = [&g] {
        const std::string ui = sim::DumpUi(g.scene());
        std::string marks;
        for (int i = 0; i < 12; ++i) {
            // Searches the raw text of the dump, so the key must match its spelling exactly, up to
            // the value that follows.
            const std::string key = "\"MapEventHandler.activeEvents[" + std::to_string(i) + "]\":{\"shown\":";
            const std::size_t at = ui.find(key);
            marks += at == std::string::npos ? '?' : ui.compare(at + key.size(), 4, "true") == 0 ? 'x' : '.';
        }
        return marks;
    };
    // The eighth row starts at 420 units and the viewport ends at 430, so its top ten units show
    // and it is marked.
    EXPECT_EQ(shown(), "xxxxxxxx...."); // the eighth peeks in at the bottom

    // The driver's tap on the last entry brings it into view first, as a player would.
    g.OpenFeed();
    EXPECT_EQ(g.Run("feed 11"), "");
    EXPECT_EQ(shown(), "....xxxxxxxx");
    RTS_NewSyntaxe& camera = g.camera();
    EXPECT_TRUE(camera.autoMove);
    EXPECT_NEAR(camera.target.x, tile(11).gameObject().WorldPosition().x, 0.01f);
    EXPECT_EQ(g.Run("wait 3"), "");
    // The glide has to be over here, otherwise the check after the drag could not tell a new tap
    // from the old one.
    ASSERT_FALSE(camera.autoMove);

    // A finger dragging the list down from an entry scrolls back to the top and taps nothing.
    rt::Input& input = rt::Input::Of(g.scene());
    rt::UIEventSystem& ui = *g.scene().Instance<rt::UIEventSystem>();
    // Gives the entry's centre as it lies now. Scrolling moves the entries, so ask again after
    // each scroll and do not keep an old point.
    const auto entryAt = [&](std::size_t i) {
        ui.RaycastTarget({}); // lays the interface out
        return g.Entry(i).gameObject().GetComponent<rt::RectTransform>()->rect().center();
    };
    const rt::Vec2 from = entryAt(8);
    input.PostPointer(0, rt::PointerPhase::Down, from);
    // Ten moves of 50 make a drag of 500, and the finger lifts where the last move ended.
    for (int step = 1; step <= 10; ++step)
        input.PostPointer(0, rt::PointerPhase::Move, from + rt::Vec2{0.f, 50.f * static_cast<float>(step)});
    input.PostPointer(0, rt::PointerPhase::Up, from + rt::Vec2{0.f, 500.f});
    g.driver.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(list.scrollPosition(), 0.f);
    EXPECT_FALSE(camera.autoMove);
    EXPECT_EQ(shown(), "xxxxxxxx....");

    // The wheel over the list scrolls it by entries and leaves the camera's tilt alone.
    input.PostWheel({0.f, -3.f}, entryAt(3));
    g.driver.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(list.scrollPosition(), 3 * 60.f * unit);
    EXPECT_FLOAT_EQ(camera.Tilt(), 0.f);
    EXPECT_EQ(shown(), "...xxxxxxxx.");

    // A tap on an entry scrolled into view glides to its tile.
    const rt::Vec2 nine = entryAt(9);
    input.PostPointer(0, rt::PointerPhase::Down, nine);
    input.PostPointer(0, rt::PointerPhase::Up, nine);
    // No frame is run between the tap and this check, so the tap has to act as soon as it is
    // posted.
    EXPECT_TRUE(camera.autoMove);
    EXPECT_NEAR(camera.target.x, tile(9).gameObject().WorldPosition().x, 0.01f);

    // The next turn's news starts at the top of a short list.
    EventManager::TriggerEvent(g.scene(), "ge_nextturn");
    g.Raise("TE_returning", &tile(0));
    EXPECT_FLOAT_EQ(list.scrollPosition(), 0.f);
    EXPECT_FLOAT_EQ(list.ViewportHeight(), 70.f * unit);
}

TEST(MapEventFeed, ACoveringScreenHidesTheFeedUntilItClosesUnlessToldToKeepItHidden) {
    FeedGame g;
    g.Raise("TE_readyToFight", &g.At(14, 8));
    EXPECT_EQ(g.Run("map"), "");
    rt::SceneObject& fight = MenuController::instance(g.scene())->fightMenu->gameObject();
    auto* toggler = fight.GetComponent<EventToggler>();
    ASSERT_NE(toggler, nullptr);

    // Without the flag, opening the screen hides the feed and closing it brings the feed back.
    fight.SetActive(true);
    EXPECT_FALSE(g.FeedShown());
    fight.SetActive(false);
    EXPECT_TRUE(g.FeedShown());

    fight.SetActive(true);
    // Set while the screen is open, and used up by the next closing.
    static_cast<FeedCover*>(toggler)->KeepFeedHidden();
    fight.SetActive(false);
    EXPECT_FALSE(g.FeedShown()) << "closed into another covering screen";
    EXPECT_FALSE(toggler->KeepHidden);
    // A second opening and closing shows that the feed returns again by itself.
    fight.SetActive(true);
    fight.SetActive(false);
    EXPECT_TRUE(g.FeedShown()) << "the flag held for one closing only";
}

TEST(MapEventFeed, NewsWhileTheFeedIsInactiveIsLostAndTheNestHidesIt) {
    FeedGame g;
    rt::SceneObject& listener = g.feed().gameObject();
    // Switches off the object that carries the feed's handler. An event raised meanwhile is not
    // kept for later, so only the one raised after it is active again becomes an entry.
    listener.SetActive(false);
    g.Raise("TE_explored", &g.At(14, 8));
    listener.SetActive(true);
    g.Raise("TE_returning", &g.At(16, 8));
    ASSERT_EQ(g.feed().activeEvents.size(), 1u);
    EXPECT_EQ(g.Entry(0).eText->text, "MapEventMenu/AntsReturnedHome");

    EXPECT_EQ(g.Run("map"), "");
    EXPECT_TRUE(g.FeedShown());
    EXPECT_EQ(g.Run("nest"), "");
    // Looks at the panel's own switch and not at its parents: going to the nest must turn the
    // panel itself off.
    EXPECT_FALSE(g.feed().mainPanel->activeSelf());
}

TEST(MapEventFeed, TheDriverListsTheFeedAndPressesOnlyWhatAPlayerCouldReach) {
    FeedGame g;
    // There is no news yet and the map is not open, so the driver has no tab to press.
    EXPECT_NE(g.Run("feed expand").find("refused: the event feed is not shown"), std::string::npos);
    g.Raise("TE_AIfound", &g.At(14, 8));
    EXPECT_EQ(g.Run("map"), "");
    const std::string ui = sim::DumpUi(g.scene());
    EXPECT_NE(ui.find("\"MapEventHandler.expandButton\":{\"shown\":true,\"interactable\":true,\"text\":\">>\"}"), std::string::npos);
    EXPECT_NE(ui.find("\"MapEventHandler.activeEvents[0]\":{\"shown\":true,\"interactable\":true,\"text\":\"MapEventMenu/AntsFound\"}"),
              std::string::npos);
    struct Case {
        const char* line;
        const char* says;
    };
    // All run with the feed on screen but still shut. Entry 1 is refused as missing and not as
    // unopened, so the driver checks the number before it asks whether the feed is open.
    const Case cases[] = {
        {"feed 0", "refused: the event feed is not open"},
        {"feed 1", "refused: the event feed has no entry 1"},
        {"feed", "malformed: feed takes expand"},
        {"feed first", "malformed: feed takes expand or the number of an entry, not first"},
    };
    // Only a part of the error text is compared, so the driver may put more around it.
    for (const Case& c : cases) EXPECT_NE(g.Run(c.line).find(c.says), std::string::npos) << c.line;
    g.OpenFeed();
    // The same command that was refused above goes through once the feed is open.
    EXPECT_EQ(g.Run("feed 0"), "");
}

TEST(EventPanelItem, AnIconOutsideThePoolKeepsTheTemplatesPictureAndNoCameraMeansNoGlide) {
    rt::Scene scene;
    auto& o = scene.CreateObject("Entry");
    auto& item = o.AddComponent<EventPanelItem>();
    item.eImage = &o.AddComponent<rt::Image>(rt::Color{}, rt::Picture::FromEmoji("📜"));
    item.eText = &o.AddComponent<rt::Label>();
    // The pool has indexes 0 to 9. The cases take the last valid one and the nearest one outside
    // at each end, 10 and -1.
    for (int i = 0; i < 10; ++i) item.img_pool.push_back(rt::Picture::FromEmoji(std::to_string(i)));
    struct Case {
        int index;
        const char* shows;
    };
    for (const Case c : {Case{10, "📜"}, Case{-1, "📜"}, Case{9, "9"}}) {
        // Set back for each case, so a picture left by an earlier case cannot pass for the
        // template's.
        item.eImage->picture = rt::Picture::FromEmoji("📜");
        item.PopulateItem({1.f, 2.f, 3.f}, "text", c.index, nullptr);
        EXPECT_EQ(item.eImage->picture.name, c.shows) << c.index;
    }
    EXPECT_EQ(item.eText->text, "text");
    EXPECT_EQ(item.tilePos, (rt::Vec3{1.f, 2.f, 3.f}));
    // The item was filled with a null camera, and the call must then return without touching one.
    item.GoToEventLocation(); // nothing to move
}

} // namespace
} // namespace myrmica
