// Placing rooms and obstacles, tunnels and links, offering cells, construction sites, taps,
// the starting rooms and a restored nest.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "NestWorld.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"

namespace myrmica::testing {
namespace {

// Compares each string with the view directly, so a literal can be looked up without building a
// string first.
bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Obstacles are drawn at random, so rules that hold for every draw are checked inside the loop
// over seeds, and the share of games with an obstacle beside the queen only after it.
TEST(NestGrid, NewGameStartsWithQueenOverFoodStorageJoinedAndOneObstacleBesideTheStorage) {
    int gamesWithObstacleBesideQueen = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        NestWorld w(seed);
        // Passing false starts a new game, which draws obstacles; the restore test passes true and
        // expects no new ones.
        w.grid.BuildStartingRooms(false);

        ASSERT_NE(w.Placed("6 3"), nullptr);
        EXPECT_EQ(w.Placed("6 3")->roomType, RoomType::queen);
        EXPECT_TRUE(w.Placed("6 3")->isActive);
        EXPECT_EQ(w.Placed("6 3")->navPoint.get(), &w.Node("6 3"));
        ASSERT_NE(w.Placed("6 4"), nullptr);
        EXPECT_EQ(w.Placed("6 4")->roomType, RoomType::foodstorage);

        // The vertical tunnel, and the walk between the two rooms both ways.
        EXPECT_TRUE(w.Shown(w.Links("6 3").linkBottom));
        EXPECT_TRUE(w.Shown(w.Links("6 4").linkTop));
        // Rows grow downward: 6 4 lies below 6 3, so up leads to the smaller row number.
        EXPECT_EQ(w.Node("6 4").GetNextBase(Direction::isUp), &w.Node("6 3"));
        EXPECT_EQ(w.Node("6 3").GetNextBase(Direction::isDown), &w.Node("6 4"));
        EXPECT_FALSE(w.Shown(w.Links("6 3").linkLeft));
        EXPECT_EQ(w.PictureOf(w.Links("6 3").interior), rt::Picture::Named("int_queen"));
        EXPECT_EQ(w.PictureOf(w.Links("6 4").interior), rt::Picture::Named("int_food"));

        // The storage's only free cells are (5, 4) and (7, 4): one of them always becomes an
        // obstacle. Around the queen only (5, 3) and (7, 3) can.
        const auto obstacles = w.ObstacleNames();
        // Inequality of two bools is an exclusive or: one of the two cells is an obstacle, never
        // both and never neither.
        EXPECT_NE(Contains(obstacles, "5 4"), Contains(obstacles, "7 4")) << "seed " << seed;
        for (const auto& name : obstacles) EXPECT_TRUE(name == "5 3" || name == "7 3" || name == "5 4" || name == "7 4") << name;
        if (Contains(obstacles, "5 3") || Contains(obstacles, "7 3")) ++gamesWithObstacleBesideQueen;

        // These five are the free cells bordering the two rooms; one lost to an obstacle is no
        // longer offered.
        for (const char* name : {"5 3", "7 3", "6 2", "5 4", "7 4"}) EXPECT_EQ(w.Offered(name), !Contains(obstacles, name)) << name;
        // The first two are taken by rooms, and the other three touch no room.
        for (const char* name : {"6 3", "6 4", "6 1", "4 3", "8 4"}) EXPECT_FALSE(w.Offered(name)) << name;
        EXPECT_EQ(w.ui.unlocked, (std::vector<RoomType>{RoomType::queen, RoomType::foodstorage}));
        // One entry for each room; obstacles add none.
        EXPECT_EQ(w.ants.spawn.size(), 2u);
    }
    // Four free cells around the queen: an obstacle half of the time.
    EXPECT_GT(gamesWithObstacleBesideQueen, 15);
    // About 30 of the 60 games are expected, so the bounds leave 15 on either side.
    EXPECT_LT(gamesWithObstacleBesideQueen, 45);
}

// Each join must appear on both sides, as a tunnel piece and as a walking route. Mind the
// horizontal names: isLeft leads from column 4 to column 5, towards the higher number, while isUp
// and isDown follow the rows.
TEST(NestGrid, PlacedRoomJoinsEachNeighbourBothWaysByTheLinkTable) {
    struct Case {
        const char* newCell;
        Direction d; // from the new room to the centre room
        // Pointers to members let one loop body check a different tunnel piece in each row of the
        // table.
        rt::Weak<rt::SceneObject> RoomLinks::*centrePiece;
        const char* centreSprites; // prefix of the set the centre piece takes
        rt::Weak<rt::SceneObject> RoomLinks::*newPiece;
    };
    // In the first row the new room at 4 2 shows its linkRight and the centre its linkLeft, while
    // the route from the new room to the centre is isLeft.
    const Case cases[] = {
        {"4 2", Direction::isLeft, &RoomLinks::linkLeft, "left", &RoomLinks::linkRight},
        {"6 2", Direction::isRight, &RoomLinks::linkRight, "right", &RoomLinks::linkLeft},
        {"5 1", Direction::isDown, &RoomLinks::linkTop, "top", &RoomLinks::linkBottom},
        {"5 3", Direction::isUp, &RoomLinks::linkBottom, "bottom", &RoomLinks::linkTop},
    };
    for (const Case& c : cases) {
        NestWorld w;
        w.Place("5 2", RoomType::workerbarracks);
        w.Place(c.newCell, RoomType::cemetery);
        SCOPED_TRACE(c.newCell);
        RoomLinks& centre = w.Links("5 2");
        RoomLinks& fresh = w.Links(c.newCell);
        EXPECT_TRUE(w.Shown(centre.*c.centrePiece));
        // rfind with position 0 can match only at the start, so a result of 0 means the picture's
        // name begins with the prefix.
        EXPECT_EQ(w.PictureOf(centre.*c.centrePiece).name.rfind(c.centreSprites, 0), 0u);
        EXPECT_TRUE(w.Shown(fresh.*c.newPiece));
        EXPECT_EQ(w.Node(c.newCell).GetNextBase(c.d), &w.Node("5 2"));
        // The way back is a separate entry on the other node, under the opposite direction, so it
        // needs a check of its own.
        EXPECT_EQ(w.Node("5 2").GetNextBase(NavPointManager::Opposite(c.d)), &w.Node(c.newCell));
        // Nothing else is joined.
        int links = 0;
        // Counts the true entries over both nodes: one route there and one back make 2, so an
        // extra join on either room would show.
        for (bool route : w.Node(c.newCell).availableRoutes) links += route;
        for (bool route : w.Node("5 2").availableRoutes) links += route;
        EXPECT_EQ(links, 2);
        int shown = 0;
        // Of the eight pieces, four in each room, only the facing pair may be visible.
        for (auto piece : {&RoomLinks::linkBottom, &RoomLinks::linkTop, &RoomLinks::linkLeft, &RoomLinks::linkRight})
            shown += w.Shown(centre.*piece) + w.Shown(fresh.*piece);
        EXPECT_EQ(shown, 2);
        EXPECT_FALSE(w.Offered(c.newCell));
        EXPECT_FALSE(w.Offered("5 2"));
    }
}

// An obstacle is recorded among the placed cells but takes no part in the nest: it is inactive,
// unjoined and offers nothing around it.
TEST(NestGrid, ObstacleGetsNoTunnelNoLinkAndOffersNothing) {
    NestWorld w;
    w.Place("3 1", RoomType::workerbarracks);
    w.Place("4 1", RoomType::obstacle);
    const BuildCell* rock = w.Placed("4 1", true);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->roomType, RoomType::obstacle);
    EXPECT_FALSE(rock->isActive);
    EXPECT_TRUE(w.Shown(w.Links("4 1").baseRoom));
    EXPECT_EQ(w.PictureOf(w.Links("4 1").baseRoom).name.rfind("rock", 0), 0u);
    EXPECT_FALSE(w.Offered("4 1"));
    // Cell 5 1 touches the obstacle but not the barracks at 3 1, so only the obstacle could have
    // offered it.
    EXPECT_FALSE(w.Offered("5 1")) << "an obstacle offers no cells";
    EXPECT_FALSE(w.Shown(w.Links("3 1").linkRight));
    EXPECT_EQ(w.Node("3 1").availableRoutes, (std::array<bool, 4>{}));
    EXPECT_EQ(w.ants.spawn.size(), 1u);

    // A room placed below the obstacle and beside the barracks joins the barracks only.
    w.Place("4 2", RoomType::licefarm);
    // This room touches two others: the barracks above it and the licefarm at 4 2, which isLeft
    // reaches because that direction runs to the higher column.
    w.Place("3 2", RoomType::nursery);
    EXPECT_FALSE(w.Shown(w.Links("4 2").linkTop));
    EXPECT_FALSE(w.Shown(w.Links("4 1").linkBottom));
    EXPECT_FALSE(w.Node("4 2").availableRoutes[static_cast<std::size_t>(Direction::isUp)]);
    EXPECT_EQ(w.Node("3 2").GetNextBase(Direction::isUp), &w.Node("3 1"));
    EXPECT_EQ(w.Node("3 2").GetNextBase(Direction::isLeft), &w.Node("4 2"));
}

// A single draw covers the free neighbours, and only the first two in order can become an
// obstacle. With three free cells the outcomes are 2 0, 4 0 or nothing; 3 1 comes third and stays
// free.
TEST(NestGrid, RandomObstacleOnlyOnTheFirstTwoFreeNeighbours) {
    std::set<std::string> seen;
    int none = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        NestWorld w(seed);
        // Free neighbours of (3, 0) in order: (2, 0), (4, 0), (3, 1).
        w.grid.temporaryCell.SetMbCell(&w.Cell("3 0"));
        w.grid.ActivateCell(w.grid.temporaryCell, false);
        const auto obstacles = w.ObstacleNames();
        ASSERT_LE(obstacles.size(), 1u);
        if (obstacles.empty()) ++none;
        else seen.insert(obstacles.front());
        // Whatever the draw, the neighbours that did not become an obstacle are offered for
        // building.
        for (const char* name : {"2 0", "4 0", "3 1"}) EXPECT_EQ(w.Offered(name), !Contains(obstacles, name));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"2 0", "4 0"}));
    // About 20 of the 60 games should end without an obstacle, well above this bound.
    EXPECT_GT(none, 5) << "with three free cells one draw in three places nothing";
}

// With only two free neighbours there is no third outcome that places nothing; the seed merely
// decides which of the two is taken.
TEST(NestGrid, CornerRoomAlwaysDrawsAnObstacleOnOneOfItsTwoNeighbours) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        NestWorld w(seed);
        w.grid.temporaryCell.SetMbCell(&w.Cell("13 4"));
        w.grid.ActivateCell(w.grid.temporaryCell, false);
        const auto obstacles = w.ObstacleNames();
        // Guards the index below against an empty list.
        ASSERT_EQ(obstacles.size(), 1u);
        EXPECT_TRUE(obstacles[0] == "12 4" || obstacles[0] == "13 3");
    }
}

// The name belongs to a real cell, but no cell object was set. The object is what counts, so
// nothing is placed or unlocked.
TEST(NestGrid, ActivatingWithoutCellObjectOnlyLogs) {
    NestWorld w;
    BuildCell orphan;
    orphan.name = "6 3";
    w.grid.ActivateCell(orphan, false);
    EXPECT_TRUE(w.grid.MBs.empty());
    EXPECT_TRUE(w.ui.unlocked.empty());
    EXPECT_TRUE(w.scene.log().Contains("Active cell has no object: 6 3"));
}

// The record goes straight to the grid without an order, so neither stocks nor the construction
// list are involved.
TEST(NestGrid, ConstructionSiteShowsTurnsLeftAndStaysFreeForAnObstacle) {
    NestWorld w;
    BuildCell site;
    site.SetMbCell(&w.Cell("2 2"));
    site.turnsUntilFinished = 4;
    w.grid.CellWasSelectedForConstruction(site, false);
    // A reference to the live outline, so the last check sees what placing the neighbour did to
    // it.
    rt::Sprite& outline = w.Outline("2 2");
    EXPECT_EQ(outline.picture, w.grid.underConstructionBorder);
    EXPECT_EQ(outline.sortingOrder, 1);
    EXPECT_TRUE(w.Shown(w.Links("2 2").textFinishedIn));
    EXPECT_TRUE(w.Shown(w.Links("2 2").textXTurns));
    EXPECT_EQ(w.TurnsText("2 2"), "4");

    // A site has no record among the placed cells, so a room placed beside it offers it again
    // and it counts as free.
    w.Place("1 2", RoomType::workerbarracks);
    EXPECT_TRUE(w.Offered("2 2"));
    // Offering the cell again must not replace the border that marks the site.
    EXPECT_EQ(outline.picture, w.grid.underConstructionBorder);
}

// A tap through the main camera onto the nest, the way the build view passes it on.
struct TapWorld : NestWorld {
    // NestWorld is constructed first, so the scene already exists when the camera is added to it.
    TapWorld() {
        rt::SceneObject& eye = scene.CreateObject("NestCamera");
        eye.SetTag("MainCamera");
        eye.transform.localPosition = {60.f, -20.f, -50.f};
        camera = &eye.AddComponent<rt::Camera>();
        camera->orthographicSize = 40.f;
        scene.RunPendingStarts();
    }
    // Projects the cell's world position to a screen point and presses there. OnClick has to run
    // while the pointer is down; the release afterwards leaves the input ready for the next tap.
    void Tap(std::string_view cellName) {
        rt::Input& input = rt::Input::Of(scene);
        const rt::Vec3 p = camera->WorldToScreen(Cell(cellName).WorldPosition(), input.screenSize());
        input.PostPointer(0, rt::PointerPhase::Down, {p.x, p.y});
        grid.OnClick();
        input.PostPointer(0, rt::PointerPhase::Up, {p.x, p.y});
    }
    // Not owned: it points at the component added to the scene object. The null initializer runs
    // before the constructor body, which then sets the pointer.
    rt::Camera* camera = nullptr;
};

// Three things must hold for the panel to open: taps are enabled, the cell is on offer, and no
// site stands on it. The steps break them one at a time.
TEST(NestGrid, TapOpensTheBuildPanelOnlyForAnAvailableCellThatIsNoSite) {
    TapWorld w;
    w.grid.BuildStartingRooms(false);
    const auto obstacles = w.ObstacleNames();
    ASSERT_FALSE(Contains(obstacles, "6 2"));

    w.Tap("6 2");
    EXPECT_FALSE(w.grid.buildPanel->activeSelf()) << "taps are ignored until the build view allows them";

    w.grid.MakeItInteractable();
    // An occupied cell, one that touches no room, and an obstacle. The storage always draws one,
    // so front() has an element to return.
    for (const char* unavailable : {"6 3", "6 0", obstacles.front().c_str()}) {
        w.Tap(unavailable);
        EXPECT_FALSE(w.grid.buildPanel->activeSelf()) << unavailable;
    }
    w.Tap("6 2");
    EXPECT_TRUE(w.grid.buildPanel->activeSelf());
    // The tap stores the pick that BuildARoom uses further down.
    EXPECT_EQ(w.grid.temporaryCell.MbCell(), &w.Cell("6 2"));
    EXPECT_EQ(w.grid.temporaryCell.name, "6 2");

    // Closed by hand, so that an open panel later on can only come from a new tap.
    w.grid.buildPanel->SetActive(false);
    // Covers the 10 material of the workerbarracks; its 10 workers come from the starting colony.
    w.Edit([](PlayerColony& c) { c.constructionMaterial = 50; });
    w.rooms.BuildARoom(static_cast<int>(RoomType::workerbarracks));
    w.Tap("6 2");
    EXPECT_FALSE(w.grid.buildPanel->activeSelf()) << "a construction site does not reopen the panel";

    w.grid.DisableInteractivity();
    // The queen draws at most one obstacle, so one of these two cells is still on offer and only
    // the disabled taps keep the panel shut.
    w.Tap(Contains(obstacles, "5 3") ? "7 3" : "5 3");
    EXPECT_FALSE(w.grid.buildPanel->activeSelf());
}

// The lists of one world are handed to a second one in a fixed order: constructions, placed cells,
// then the starting rooms.
TEST(NestGrid, RestoredNestMatchesTheSavedOneWithoutNewObstacles) {
    NestWorld before(7);
    before.grid.BuildStartingRooms(false);
    before.Edit([](PlayerColony& c) {
        c.constructionMaterial = 200;
        c.workerAnts = 100;
    });
    // One room finished, one still being built, both beside the queen.
    before.Order("6 2", RoomType::workerbarracks);
    // The first construction takes two turns, so these two calls finish it.
    before.rooms.RoomAndADDonProgress();
    before.rooms.RoomAndADDonProgress();
    ASSERT_NE(before.Placed("6 2"), nullptr);
    // Finishing 6 2 may have turned one of its side cells into an obstacle, but not both, so one
    // is left to build on.
    const std::string free = before.Offered("5 2") ? "5 2" : "7 2";
    ASSERT_TRUE(before.Offered(free));
    before.Order(free, RoomType::maintenance);
    // The finished room keeps its record, so the list holds that one and the running one.
    ASSERT_EQ(before.rooms.roomsWithCounter.size(), 2u);

    // Another seed, so obstacles drawn anew during the load would be likely to differ from the
    // saved ones and show in the comparison.
    NestWorld after(99);
    after.rooms.RestoreConstructions(before.rooms.roomCounter, before.rooms.roomsWithCounter);
    after.grid.RestorePlacedCells(before.grid.MBs);
    after.grid.BuildStartingRooms(true);

    // The same records in the same order (the starting rooms are placed last on a load), so
    // that a save after a load writes the nest as it was.
    auto placed = [](const NestWorld& w) {
        // Only name, kind and the two flags are compared, since the cell objects belong to two
        // separate worlds.
        std::vector<std::tuple<std::string, RoomType, bool, bool>> list;
        for (const BuildCell& c : w.grid.MBs) list.emplace_back(c.name, c.roomType, c.isObstacle, c.isActive);
        return list;
    };
    EXPECT_EQ(placed(after), placed(before));
    // Every adjacent pair of rooms is joined, whichever was restored first.
    EXPECT_EQ(after.Node("6 2").GetNextBase(Direction::isDown), &after.Node("6 3"));
    EXPECT_EQ(after.Node("6 3").GetNextBase(Direction::isUp), &after.Node("6 2"));
    EXPECT_EQ(after.Node("6 4").GetNextBase(Direction::isUp), &after.Node("6 3"));
    EXPECT_TRUE(after.Shown(after.Links("6 3").linkTop));
    // Only the running construction is a site again; the finished record is not.
    EXPECT_EQ(after.Outline(free).picture, after.grid.underConstructionBorder);
    // The second construction takes 3 turns, and none had passed when the records were copied.
    EXPECT_EQ(after.TurnsText(free), "3");
    EXPECT_NE(after.Outline("6 2").picture, after.grid.underConstructionBorder);
    EXPECT_FALSE(after.Shown(after.Links("6 2").textXTurns));
    // One unlock for each restored room, obstacles left out; a room activated twice during the
    // load would raise the count.
    EXPECT_EQ(after.ui.unlocked.size(), after.grid.MBs.size() - after.ObstacleNames().size());

    // The restored site finds its cell again and is placed when its time is up.
    for (int turn = 0; turn < 3; ++turn) after.rooms.RoomAndADDonProgress();
    ASSERT_NE(after.Placed(free), nullptr);
    EXPECT_EQ(after.Placed(free)->roomType, RoomType::maintenance);
}

// The corner test has 13 4 as the last cell, so 20 9 names none. The same record goes in both as a
// construction and as a placed cell, and neither may reach the grid.
TEST(NestGrid, RestoringSkipsRecordsOfCellsTheNestDoesNotHave) {
    NestWorld w;
    BuildCell damaged;
    damaged.name = "20 9";
    damaged.turnsUntilFinished = 2;
    w.rooms.RestoreConstructions(1, {damaged});
    w.grid.RestorePlacedCells({damaged});
    EXPECT_TRUE(w.grid.MBs.empty());
    // Two calls are as many as the record had turns left, so a completion would fall within them.
    w.rooms.RoomAndADDonProgress();
    w.rooms.RoomAndADDonProgress();
    EXPECT_TRUE(w.grid.MBs.empty());
    EXPECT_FALSE(w.rooms.AreRoomsinConstruction());
}

} // namespace
} // namespace myrmica::testing
