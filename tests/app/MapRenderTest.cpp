/*
 * Paints the world map with its pop-ups, event feed and fight cards, and checks the outcome by
 * drawn text, pixels and rectangles. The fixture starts a new game and switches to the map; a test
 * then changes that one scene through its singletons, or in one case through SDL mouse events,
 * runs frames with Tick and calls Paint. Shows and Pixel are asked after a Paint, so a change has
 * to be painted before it can be checked. Tiles are addressed by 17 * row + column, and window
 * points are converted to canvas units before they are compared with a card's rectangle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/InputBridge.h"
#include "app/SoftwarePainting.h"
#include "combat/LiveFightPopUp.h"
#include "core/EventManager.h"
#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "events/MapEventHandler.h"
#include "map/GridBuilder.h"
#include "map/HexGrid.h"
#include "map/MapLogic.h"
#include "map/Tile.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "ui/BackToNest.h"
#include "ui/GUILink.h"
#include "ui/MenuController.h"
#include "ui/RTS_NewSyntaxe.h"
#include "ui/TutorialControl.h"

namespace {

using namespace myrmica;

// The map screen of a new game, painted with SDL's software renderer.
class MapRenderTest : public testsupport::SoftwarePainting {
protected:
    void SetUp() override {
        // The base set-up has to come first, because scene() is used right after it.
        SoftwarePainting::SetUp();
        rt::Input::Of(scene()).SetScreenSize({kWidth, kHeight});
        Tick(2);
        // A new game, then the world map, each first tutorial put away.
        TutorialControl& tutorials = *TutorialControl::Instance(scene());
        // Closing takes two steps: the tutorial object is switched off, then the controller is
        // told. It runs after StartGame and again after ShowMap.
        const auto putAway = [&tutorials] {
            tutorials.tutMaster->SetActive(false);
            tutorials.TutorialClosed();
        };
        GameLogic::instance(scene())->StartGame(false);
        putAway();
        BackToNest::instance(scene())->ShowMap();
        putAway();
        Tick(2);
    }
    // Reveals the field around home with what each tile holds, as after some turns of exploring.
    void Explore() {
        // Covers rows 9 to 21 and columns 5 to 11, 91 tiles. Row 14, column 8 has the index 17 *
        // 14 + 8 = 246.
        GridBuilder& grid = *GridBuilder::instance(scene());
        for (int r = 9; r <= 21; ++r)
            for (int c = 5; c <= 11; ++c) {
                Tile& t = *grid.TileAt(static_cast<std::size_t>(17 * r + c));
                // Home keeps its state: it is neither discovered nor used to enable neighbours.
                if (t.tileState() == TileState::Home) continue;
                grid.EnableNeighbors(t, 0);
                // Row 14, column 8 adds up to 22, remainder 1, and is discovered; row 16, column 8
                // adds up to 24 and is left as it is. EnableNeighbors has already run for both.
                if ((r + c) % 3 == 0) continue; // some stay unexplored
                t.DiscoverTile(1);
            }
        Tick(2);
    }
    // Sets the camera's angle and depth outright but moves its height relative to where it is.
    // Tilt(325) gives z = -500 and lowers y by 400; a second such call would lower it by another
    // 400, and a call with 1 or less gives z = -900 without raising y again.
    void Tilt(float degrees) {
        auto* camera = scene().FindObjectOfType<RTS_NewSyntaxe>();
        camera->gameObject().transform.localEulerAngles = {degrees, 0.f, 0.f};
        camera->gameObject().transform.localPosition.z = degrees > 1.f ? -500.f : -900.f;
        camera->gameObject().transform.localPosition.y -= degrees > 1.f ? 400.f : 0.f;
    }
};

TEST_F(MapRenderTest, SummerMapShowsExploredTilesWithTheirContent) {
    Explore();
    Paint("map-summer-level.png");
    EXPECT_TRUE(Shows("To the nest"));
    // Home sits in the middle of the view: its outline and nest, not the dark background.
    const SDL_Color middle = Pixel(kWidth / 2, kHeight / 2);
    // The three channels add up to 765 at most; a dark grey of 40, 40, 40 gives exactly 120 and
    // would fail.
    EXPECT_GT(middle.r + middle.g + middle.b, 120);
    // Tilting comes after the pixel check, which relies on the camera still standing where the map
    // screen put it.
    Tilt(325.f);
    Paint("map-summer-tilted.png");
}

TEST_F(MapRenderTest, WinterMapIsSnowyAndShowsTheWarning) {
    Explore();
    // The turn of this year's calendar that is deep winter.
    PlayerColonyController& colony = *PlayerColonyController::Instance(scene());
    const auto& year = colony.Seasons();
    // The position of the first winter entry in the calendar is used as the turn number, so the
    // assertion below must rule out end() before the subtraction.
    const auto winter = std::find(year.begin(), year.end(), Season::Winter);
    ASSERT_NE(winter, year.end());
    colony.SetTurn(static_cast<int>(winter - year.begin()));
    GridBuilder& grid = *GridBuilder::instance(scene());
    grid.ToggleSnow(true);
    // Freezes the top three explored rows, 21 tiles, so the frame has frozen tiles beside ones
    // this loop left alone.
    for (int r = 9; r <= 11; ++r)
        for (int c = 5; c <= 11; ++c) grid.TileAt(static_cast<std::size_t>(17 * r + c))->FreezeTile();
    // No turn is played here, so the warning is asked for directly, once the turn has been set.
    MapLogic::Instance(scene())->SetSeasonWarning();
    Tick(2);
    Paint("map-winter-level.png");
    // Without its first letter the word matches both "Winter" and "winter".
    EXPECT_TRUE(Shows("inter"));
    Tilt(325.f);
    Paint("map-winter-tilted.png");
}

TEST_F(MapRenderTest, PopUpsAreCardsOverTheMap) {
    Explore();
    GridBuilder& grid = *GridBuilder::instance(scene());
    auto& menus = *MenuController::instance(scene());
    const struct {
        const char* name;
        int row, column;
        const char* png;
    } cases[] = {{"explore", 14, 8, "popup-explore.png"}, {"harvest", 16, 8, "popup-harvest.png"}, {"outpost", 17, 8, "popup-outpost.png"}};
    for (const auto& c : cases) {
        Tile& t = *grid.TileAt(static_cast<std::size_t>(17 * c.row + c.column));
        menus.OpenMenu(c.name, t);
        Tick(2);
        Paint(c.png);
        MapMenu* open = menus.OpenPopUp();
        // An assertion rather than an expectation, because open is dereferenced below.
        ASSERT_NE(open, nullptr) << c.name;
        // Beside its tile, whichever way the pop-up takes it.
        const rt::Camera& camera = *scene().FindObjectOfType<RTS_NewSyntaxe>()->gameObject().GetComponent<rt::Camera>();
        // WorldToScreen answers in window pixels while the card's rectangle is in canvas units,
        // hence WindowToCanvas before Contains.
        const rt::Vec3 s = camera.WorldToScreen(t.gameObject().WorldPosition(), {kWidth, kHeight});
        const rt::Rect card = open->gameObject().GetComponent<rt::RectTransform>()->rect();
        EXPECT_FALSE(card.Contains(rt::Canvas::WindowToCanvas({s.x, s.y}, {kWidth, kHeight}))) << c.name;
        // Closed before the next case, so that OpenPopUp cannot answer with the card of the tile
        // before.
        open->CloseMenu();
        Tick(1);
    }
    menus.OpenScoutingMenu();
    Tick(2);
    Paint("popup-scout.png");
    EXPECT_TRUE(Shows("%"));
}

// A mouse click on a tile beside home, as the app gets it: the camera stays where it was and
// the tile's card opens on the other half of the screen, leaving the tile and home in view.
TEST_F(MapRenderTest, ClickedTileAndHomeStayInViewBesideItsCard) {
    GridBuilder& grid = *GridBuilder::instance(scene());
    auto& menus = *MenuController::instance(scene());
    rt::SceneObject& eye = scene().FindObjectOfType<RTS_NewSyntaxe>()->gameObject();
    const rt::Camera& camera = *eye.GetComponent<rt::Camera>();
    const rt::Vec2 screen{kWidth, kHeight};
    const auto onScreen = [&](const Tile& t) {
        const rt::Vec3 s = camera.WorldToScreen(t.gameObject().WorldPosition(), screen);
        return rt::Vec2{s.x, s.y};
    };
    // Measured once, before any click; it stays valid for both cases because the camera is checked
    // not to move.
    const rt::Vec2 home = onScreen(*grid.TileAt(17 * HexGrid::HomeRow + HexGrid::HomeColumn));
    app::InputBridge bridge;
    bridge.SetWindow(screen, 1.f);
    const struct {
        int row, column;
        bool cardOnTheLeft;
    } cases[] = {{14, 8, true}, {16, 7, false}};
    for (const auto& c : cases) {
        Tile& tile = *grid.TileAt(static_cast<std::size_t>(17 * c.row + c.column));
        const rt::Vec2 at = onScreen(tile);
        // Checks the case's own premise: a tile in the right half of the window expects its card
        // on the left, and the other way round.
        ASSERT_EQ(at.x >= kWidth / 2.f, c.cardOnTheLeft) << tile.name();
        // Copies taken before the click, to compare with the live transform afterwards.
        const rt::Vec3 position = eye.transform.localPosition, angles = eye.transform.localEulerAngles;
        // The pointer moves onto the tile first, then the button goes down and up, with a frame
        // after each event so that they are not handled together.
        for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            // SDL_Event is a union, so the point is written through both views and is there
            // whichever one is read for the type.
            e.button.x = e.motion.x = static_cast<int>(at.x);
            e.button.y = e.motion.y = static_cast<int>(at.y);
            bridge.Handle(e, rt::Input::Of(scene()));
            Tick(1);
        }
        Tick(2);
        Paint(c.cardOnTheLeft ? "click-right-of-home.png" : "click-left-of-home.png");
        MapMenu* open = menus.OpenPopUp();
        ASSERT_NE(open, nullptr) << tile.name();
        EXPECT_EQ(open->currentTile(), &tile);
        EXPECT_EQ(eye.transform.localPosition, position);
        EXPECT_EQ(eye.transform.localEulerAngles, angles);
        const rt::Rect card = open->gameObject().GetComponent<rt::RectTransform>()->rect();
        // Both sides are in canvas units: the card's centre against half the canvas width, not
        // half the window width.
        EXPECT_EQ(card.center().x < rt::Canvas::SizeFor(screen).x / 2.f, c.cardOnTheLeft) << tile.name();
        for (rt::Vec2 p : {at, home}) EXPECT_FALSE(card.Contains(rt::Canvas::WindowToCanvas(p, screen))) << tile.name();
        open->CloseMenu();
        Tick(1);
    }
}

TEST_F(MapRenderTest, EventFeedSlidesInFromTheLeft) {
    Explore();
    GridBuilder& grid = *GridBuilder::instance(scene());
    const struct {
        const char* message;
        int row, column;
    } news[] = {{"TE_explored", 14, 8}, {"TE_doneHarvesting", 16, 8},     {"TE_AIfound", 12, 9},       {"TE_OutpostHarvest", 17, 8},
                {"TE_scouted", 11, 6},  {"TE_AntsAboutToFreeze", 13, 10}, {"TE_scoutingfailed", 15, 8}};
    for (const auto& n : news)
        EventManager::TriggerEvent(scene(), EventManager::TileEventName, n.message,
                                   grid.TileAt(static_cast<std::size_t>(17 * n.row + n.column)));
    MapEventHandler& feed = *MapEventHandler::instance(scene());
    feed.MakePanelVisible();
    Tick(2);
    Paint("feed-collapsed.png");
    EXPECT_TRUE(Shows(">>"));
    EXPECT_FALSE(Shows("<<"));
    // The panel is caught 20 frames into its slide, for the picture alone; 100 more frames pass
    // before the open feed is checked.
    feed.ExpandPanel();
    Tick(20);
    Paint("feed-sliding.png");
    Tick(100);
    Paint("feed-open.png");
    EXPECT_TRUE(Shows("<<"));
    EXPECT_TRUE(Shows("Scouts found food"));
    EXPECT_TRUE(Shows("This turn"));
}

// Twelve entries: the open feed shows seven and a bit in a column that ends above the corner
// controls, and what lies past its end is not drawn until the list scrolls to it.
TEST_F(MapRenderTest, ALongFeedEndsAboveTheCornerControlsAndScrolls) {
    Explore();
    GridBuilder& grid = *GridBuilder::instance(scene());
    // All twelve go to the same tile, so the order is what counts: the first gives the text
    // expected at the top, the last the one expected past the end.
    const char* const messages[] = {"TE_explored",  "TE_doneHarvesting", "TE_readyToFight",      "TE_AIattacksTile",
                                    "TE_AIfound",   "TE_op_constructed", "TE_OutpostHarvest",    "TE_op_deconstructed",
                                    "TE_returning", "TE_tileFrozen",     "TE_AntsAboutToFreeze", "TE_scouted"};
    for (const char* m : messages) EventManager::TriggerEvent(scene(), EventManager::TileEventName, m, grid.TileAt(17 * 14 + 8));
    MapEventHandler& feed = *MapEventHandler::instance(scene());
    feed.MakePanelVisible();
    feed.ExpandPanel();
    // As many frames as the 20 and 100 of the test before, so the slide is over.
    Tick(120);
    Paint("feed-long.png");
    EXPECT_TRUE(Shows("Explorers mapped a tile"));
    EXPECT_FALSE(Shows("Scouts found food")) << "the last entry lies past the column's end";
    EXPECT_TRUE(Shows("To the nest"));

    const float scale = rt::Canvas::ScaleFor({kWidth, kHeight});
    const rt::Rect column = feed.contentWindow->GetComponent<rt::RectTransform>()->rect();
    const rt::Rect corner = BackToNest::instance(scene())->backButton->GetComponent<rt::RectTransform>()->rect();
    // A corner control without height would make the comparison below meaningless.
    ASSERT_GT(corner.height, 0.f);
    EXPECT_LT(column.yMax(), corner.y);
    // Just under the column, and over the corner control where the later entries would reach,
    // the frame is the same as with the feed hidden.
    const auto at = [scale](float x, float y) { return std::pair{static_cast<int>(x * scale), static_cast<int>(y * scale)}; };
    const std::pair<int, int> points[] = {at(column.center().x, column.yMax() + 25.f), at(column.center().x, corner.center().y),
                                          at(column.x + 20.f, corner.y + 20.f)};
    // Colours are kept as tuples because SDL_Color has no comparison of its own. The first set
    // must be read before the panel is hidden and painted again, as Pixel reads the painted frame.
    std::vector<std::tuple<int, int, int>> shown, hidden;
    for (auto [x, y] : points) shown.push_back({Pixel(x, y).r, Pixel(x, y).g, Pixel(x, y).b});
    feed.mainPanel->SetActive(false);
    Paint("feed-long-hidden.png");
    for (auto [x, y] : points) hidden.push_back({Pixel(x, y).r, Pixel(x, y).g, Pixel(x, y).b});
    EXPECT_EQ(shown, hidden);
    // The panel has to be back before the list is scrolled and painted.
    feed.mainPanel->SetActive(true);

    feed.scrollView->SetScrollPosition(feed.scrollView->MaxScroll());
    Tick(1);
    Paint("feed-long-scrolled.png");
    EXPECT_TRUE(Shows("Scouts found food"));
    EXPECT_FALSE(Shows("Explorers mapped a tile"));
}

} // namespace

namespace {

// A fight against a spider: the preparation card, then the live fight ready, running and
// finished.
TEST_F(MapRenderTest, FightScreensAtTheirMoments) {
    Explore();
    GridBuilder& grid = *GridBuilder::instance(scene());
    // Turns an explored tile into one with two enemies; the colony gets 30 soldiers to choose
    // from.
    Tile& t = *grid.TileAt(static_cast<std::size_t>(17 * 14 + 8));
    t.SetTileContentName("Spider!");
    t.SetTileContentNameOriginal("Spider!");
    t.SetTileHasEnemy(true);
    t.SetEnemyDifficulty(150);
    t.SetEnemyCount(2);
    PlayerColonyController::Instance(scene())->SetSoldierAnts(30);
    auto& menus = *MenuController::instance(scene());

    menus.OpenMenu("preparefight", t);
    Tick(2);
    Paint("fight-prepare.png");
    ASSERT_NE(menus.OpenPopUp(), nullptr);
    // The same menu name is opened again below, so the first card is closed before the tile
    // changes.
    menus.OpenPopUp()->CloseMenu();
    Tick(1);

    // With ten soldiers on the tile and the tile marked done, "preparefight" now leads to the live
    // fight, which is why LiveFightPopUp is looked up only after this.
    t.SetSoldiersOnTile(10);
    t.SetIsDone(true);
    menus.OpenMenu("preparefight", t);
    Tick(2);
    Paint("fight-ready.png");
    EXPECT_TRUE(Shows("10"));
    auto* live = scene().FindObjectOfType<LiveFightPopUp>();
    ASSERT_NE(live, nullptr);
    live->StartFight();
    Tick(90);
    Paint("fight-running.png");
    // Another 300 frames, 390 since StartFight, by which time the fight must have finished.
    Tick(5 * 60);
    Paint("fight-finished.png");
    EXPECT_TRUE(live->finished);
}

} // namespace
