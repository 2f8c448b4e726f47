// Ordering rooms (checks, errors, costs), construction time and its carbohydrate, completion
// effects, the rooms' per-turn work, and the turn running all of it.
#include <gtest/gtest.h>

#include "NestWorld.h"
#include "core/GameLogic.h"
#include "core/StatsHandler.h"
#include "nest/UnlockedControls.h"

namespace myrmica::testing {
namespace {

// The game's statistics counter i (3 carbohydrates, 4 protein) as the statistics screen reads it.
int Stat(NestWorld& w, int i) { return StatsHandler::GetStats(w.scene)[static_cast<std::size_t>(i)]; }

// The seven stocks a room price can touch, held as one value so that a single comparison covers
// them all. A stock not named in an initializer is zero: {.workers = 9, .material = 5} also means
// no soldiers, food, lice or mushrooms. Designated initializers must name the members in
// declaration order.
struct Stores {
    int workers = 0, soldiers = 0, material = 0, carbon = 0, protein = 0, lice = 0, mushrooms = 0;
    bool operator==(const Stores&) const = default;
};

// GoogleTest finds this through argument-dependent lookup when a comparison fails, so it has to
// stay in the namespace of Stores.
void PrintTo(const Stores& s, std::ostream* os) {
    *os << "{w " << s.workers << ", s " << s.soldiers << ", m " << s.material << ", c " << s.carbon << ", p " << s.protein << ", l "
        << s.lice << ", mu " << s.mushrooms << "}";
}

// Overwrites all seven stocks, including those left at zero in s, so nothing of the world's
// starting stocks leaks into a price check. Other colony values stay as they are.
void Put(NestWorld& w, const Stores& s) {
    w.Edit([&](PlayerColony& c) {
        c.workerAnts = s.workers;
        c.soldierAnts = s.soldiers;
        c.constructionMaterial = s.material;
        c.foodCarbon = s.carbon;
        c.foodProtein = s.protein;
        c.lice = s.lice;
        c.mushroom = s.mushrooms;
    });
}

// The values are matched to Stores by position, so this list must follow its declaration order;
// two swapped ints would still compile.
Stores Read(const NestWorld& w) {
    const PlayerColony& c = w.colony.Colony();
    return {c.workerAnts, c.soldierAnts, c.constructionMaterial, c.foodCarbon, c.foodProtein, c.lice, c.mushroom};
}

// Works on its own copy of a, so the caller's stocks stay intact. Nothing is clamped: a price
// above the stock would show up as a negative number.
Stores Minus(Stores a, const Stores& b) {
    a.workers -= b.workers;
    a.soldiers -= b.soldiers;
    a.material -= b.material;
    a.carbon -= b.carbon;
    a.protein -= b.protein;
    a.lice -= b.lice;
    a.mushrooms -= b.mushrooms;
    return a;
}

// Each row runs in a world of its own. Either exactly one error appears and nothing else changes,
// or the price is paid and one construction record is added.
TEST(Rooms, EveryKindChecksInOrderShowsOneErrorAndPaysOnlyWhenAllowed) {
    struct Case {
        RoomType kind;
        Stores have;
        // The rows below tie the numbers to the stock that is short: 3 workers, 4 soldiers, 5
        // protein, 6 carbohydrate, 7 material, 8 lice, 9 mushrooms.
        int error;   // -1: the construction starts
        Stores cost; // paid when it starts
    };
    using R = RoomType;
    // Many rows sit just under a limit or exactly on it, such as 39 and 40 material for
    // dronebarracks. The first row is short of both workers and material and expects error 3
    // alone, which fixes that workers are checked before material. Limit and price can differ:
    // scouts needs 15 workers but takes 10.
    const Case cases[] = {
        {R::workerbarracks, {.workers = 9, .material = 5}, 3, {}},
        {R::workerbarracks, {.workers = 10, .material = 9}, 7, {}},
        {R::workerbarracks, {.workers = 10, .material = 10}, -1, {.workers = 10, .material = 10}},
        {R::cemetery, {.workers = 12, .material = 15, .carbon = 3}, -1, {.workers = 10, .material = 10}},
        {R::dronebarracks, {.workers = 9, .material = 45}, 3, {}},
        {R::dronebarracks, {.workers = 20, .material = 39}, 7, {}},
        {R::dronebarracks, {.workers = 10, .material = 40}, -1, {.workers = 10, .material = 40}},
        {R::mushroomfarm, {.workers = 20, .material = 29, .mushrooms = 5}, 7, {}},
        {R::mushroomfarm, {.workers = 20, .material = 100, .mushrooms = 4}, 9, {}},
        {R::mushroomfarm, {.workers = 10, .material = 30, .mushrooms = 5}, -1, {.workers = 10, .material = 30, .mushrooms = 5}},
        {R::licefarm, {.workers = 20, .material = 100, .lice = 4}, 8, {}},
        {R::licefarm, {.workers = 20, .material = 29, .lice = 9}, 7, {}},
        {R::licefarm, {.workers = 10, .material = 30, .lice = 5}, -1, {.workers = 10, .material = 30, .lice = 5}},
        {R::guardpost, {.workers = 20, .soldiers = 4, .material = 100}, 4, {}},
        {R::guardpost, {.workers = 20, .soldiers = 5, .material = 19}, 7, {}},
        {R::guardpost, {.workers = 9, .soldiers = 5, .material = 20}, 3, {}},
        {R::guardpost, {.workers = 10, .soldiers = 5, .material = 20}, -1, {.workers = 10, .soldiers = 5, .material = 20}},
        // A failed kind check shows only its own error, even with no workers or material.
        {R::nursery, {.protein = 19}, 5, {}},
        {R::nursery, {.workers = 50, .material = 50, .carbon = 19, .protein = 20}, 6, {}},
        {R::nursery, {.workers = 50, .material = 19, .carbon = 20, .protein = 20}, 7, {}},
        {R::nursery, {.workers = 9, .material = 20, .carbon = 20, .protein = 20}, 3, {}},
        {R::nursery,
         {.workers = 10, .material = 20, .carbon = 20, .protein = 20},
         -1,
         {.workers = 10, .material = 20, .carbon = 20, .protein = 20}},
        {R::scouts, {.workers = 14, .material = 20}, 3, {}},
        {R::scouts, {.workers = 100, .material = 19}, 7, {}},
        {R::scouts, {.workers = 15, .material = 20}, -1, {.workers = 10, .material = 20}},
    };
    for (const Case& c : cases) {
        NestWorld w;
        Put(w, c.have);
        w.Order("3 3", c.kind);
        // A kind appears in several rows, so workers and material are added to tell a failing row
        // from its siblings.
        SCOPED_TRACE(RoomTypeName(c.kind) + " with workers " + std::to_string(c.have.workers) + ", material " +
                     std::to_string(c.have.material));
        if (c.error >= 0) {
            // Comparing the whole list also rules out a second error for the same order.
            EXPECT_EQ(w.ui.errors, std::vector<int>{c.error});
            EXPECT_EQ(Read(w), c.have);
            EXPECT_TRUE(w.rooms.roomsWithCounter.empty());
            // A refused order must not use up a number, because a construction takes longer the
            // more were started before it.
            EXPECT_EQ(w.rooms.roomCounter, 0);
            EXPECT_TRUE(w.rooms.holdsBuildButtons->activeSelf()) << "the panel stays as it was";
            EXPECT_EQ(w.grid.temporaryCell.MbCell(), &w.Cell("3 3")) << "the pick stays for another try";
        } else {
            EXPECT_TRUE(w.ui.errors.empty());
            // In the cemetery row 12 workers, 15 material and 3 carbohydrate become 2, 5 and 3.
            EXPECT_EQ(Read(w), Minus(c.have, c.cost));
            // ASSERT leaves the test on a wrong size, so the index below cannot read past the end.
            ASSERT_EQ(w.rooms.roomsWithCounter.size(), 1u);
            EXPECT_EQ(w.rooms.roomsWithCounter[0].roomType, c.kind);
        }
    }
}

TEST(Rooms, StartedConstructionIsLoggedReportedAndShownAsSite) {
    NestWorld w;
    // Covers the nursery price of 10 workers and 20 each of material, carbohydrate and protein,
    // and leaves 20 workers and 30 material for the second order further down.
    Put(w, {.workers = 30, .material = 50, .carbon = 50, .protein = 50});
    w.Order("2 1", RoomType::nursery);
    EXPECT_TRUE(w.scene.log().Contains("New room: nursery"));
    EXPECT_EQ(w.ui.roomsBuilt, std::vector<std::string>{"nursery"});
    EXPECT_FALSE(w.rooms.holdsBuildButtons->activeSelf());
    // News 5 stands for a running construction; the completion tests below expect 0 for a finished
    // one.
    EXPECT_EQ(w.ui.news, std::vector<int>{5});
    EXPECT_EQ(w.rooms.roomCounter, 1);
    const BuildCell& site = w.rooms.roomsWithCounter.at(0);
    EXPECT_EQ(site.name, "2 1");
    // The first construction takes two turns; each later one takes a turn more than the one
    // before.
    EXPECT_EQ(site.turnsUntilFinished, 2);
    EXPECT_EQ(w.Outline("2 1").picture, w.grid.underConstructionBorder);
    EXPECT_EQ(w.TurnsText("2 1"), "2");
    EXPECT_TRUE(w.rooms.AreRoomsinConstruction());
    // A site is only a construction record; it joins the placed cells when its turns run out.
    EXPECT_TRUE(w.grid.MBs.empty());

    // The pick is used up: a second order without a new tap starts nothing and pays nothing.
    const Stores left = Read(w);
    // The 20 workers and 30 material left would pay for a workerbarracks at 10 and 10, so only the
    // missing pick can stop this order.
    w.rooms.BuildARoom(static_cast<int>(RoomType::workerbarracks));
    EXPECT_EQ(w.rooms.roomsWithCounter.size(), 1u);
    EXPECT_EQ(Read(w), left);
}

// Numbers count from zero, and the length depends on how many constructions were started before,
// not on how many are still running.
TEST(Rooms, TheNthConstructionLastsNPlusTwoTurns) {
    NestWorld w;
    // Seven rooms take 70 workers and 70 material, and their 2 + 3 + ... + 8 = 35 building turns
    // eat 175 carbohydrate, so no stock runs out.
    Put(w, {.workers = 1000, .material = 1000, .carbon = 1000});
    // No two of these cells touch, so none of the seven rooms is a neighbour of another.
    const char* cells[] = {"0 0", "3 0", "6 0", "9 0", "12 0", "0 2", "4 2"};
    // Both lists are indexed by construction number; -1 marks a construction that has not finished
    // yet.
    std::vector<int> startTurn, finishTurn(7, -1);
    // Twenty turns are enough: the last construction starts on turn 5, lasts 8 turns and finishes
    // on turn 12.
    for (int turn = 0; turn < 20; ++turn) {
        // One order a turn, except two on turn 5.
        const int orders = turn < 5 ? 1 : (turn == 5 ? 2 : 0);
        for (int k = 0; k < orders; ++k) {
            // startTurn grows with each order, so its size is the number of the next construction
            // and picks its cell.
            w.Order(cells[startTurn.size()], RoomType::workerbarracks);
            startTurn.push_back(turn);
        }
        w.rooms.RoomAndADDonProgress();
        // Finished records stay in the list at 0, which keeps index i equal to construction i. The
        // check for a negative value stores only the first turn on which a record is seen at 0.
        for (std::size_t i = 0; i < w.rooms.roomsWithCounter.size(); ++i)
            if (finishTurn[i] < 0 && w.rooms.roomsWithCounter[i].turnsUntilFinished == 0) finishTurn[i] = turn;
    }
    ASSERT_EQ(startTurn.size(), 7u);
    // For n = 6 the order falls on turn 5 and the count reaches 0 on turn 12: 12 - 5 + 1 = 8 = 6 +
    // 2.
    for (std::size_t n = 0; n < 7; ++n) {
        // Progress runs at the end of the turn the order was given in: that is the first turn.
        EXPECT_EQ(finishTurn[n] - startTurn[n] + 1, static_cast<int>(n) + 2) << "construction " << n;
        EXPECT_NE(w.Placed(cells[n]), nullptr) << cells[n];
    }
    EXPECT_FALSE(w.rooms.AreRoomsinConstruction());
}

TEST(Rooms, EachTurnOfConstructionEatsFiveCarbohydrateNeverBelowZero) {
    NestWorld w;
    Put(w, {.workers = 100, .material = 100, .carbon = 12});
    // A workerbarracks costs no carbohydrate, so all 12 are still there when building starts.
    w.Order("1 1", RoomType::workerbarracks);
    w.rooms.RoomAndADDonProgress();
    EXPECT_EQ(w.colony.FoodCarbon(), 7);
    EXPECT_EQ(w.TurnsText("1 1"), "1");
    w.rooms.RoomAndADDonProgress(); // the finishing turn costs too
    EXPECT_EQ(w.colony.FoodCarbon(), 2);
    w.rooms.RoomAndADDonProgress();
    EXPECT_EQ(w.colony.FoodCarbon(), 2) << "a finished room eats nothing";

    // These are the second and third constructions, lasting 3 and 4 turns, so both are still
    // running through the two progress calls below.
    w.Order("8 1", RoomType::workerbarracks);
    w.Order("10 1", RoomType::workerbarracks);
    w.Edit([](PlayerColony& c) { c.foodCarbon = 13; });
    w.rooms.RoomAndADDonProgress();
    // Two sites eat 5 each: 13 - 10 = 3, and the next turn stops at 0 instead of reaching -7.
    EXPECT_EQ(w.colony.FoodCarbon(), 3);
    w.rooms.RoomAndADDonProgress();
    EXPECT_EQ(w.colony.FoodCarbon(), 0);
}

// Each kind is built alone in a fresh world and compared with a snapshot taken just after the
// order, so the price stays out of the differences and only the two building turns show.
TEST(Rooms, CompletionEffectsAndBuildersBackForEveryKind) {
    struct Case {
        RoomType kind;
        int workerMax, soldierMax, proteinMax, carbonMax, materialMax;
        // Workers handed back on completion. A cemetery takes 10 and returns 5, so 5 are gone for
        // good; a workerbarracks returns all 10.
        int buildersBack;
        bool scoutRoom;
    };
    using R = RoomType;
    const Case cases[] = {
        {R::workerbarracks, 50, 0, 0, 0, 0, 10, false}, {R::soldierbarracks, 0, 30, 0, 0, 0, 10, false},
        {R::foodstorage, 0, 0, 100, 100, 0, 10, false}, {R::dronebarracks, 0, 0, 0, 0, 0, 10, false},
        {R::cemetery, 0, 0, 0, 0, 0, 5, false},         {R::materialstorage, 0, 0, 0, 0, 20, 10, false},
        {R::mushroomfarm, 0, 0, 0, 0, 0, 5, false},     {R::licefarm, 0, 0, 0, 0, 0, 5, false},
        {R::maintenance, 0, 0, 0, 0, 0, 5, false},      {R::guardpost, 0, 0, 0, 0, 0, 10, false},
        {R::nursery, 0, 0, 0, 0, 0, 10, false},         {R::scouts, 0, 0, 0, 0, 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RoomTypeName(c.kind));
        NestWorld w;
        Put(w, {.workers = 100, .soldiers = 10, .material = 100, .carbon = 100, .protein = 100, .lice = 10, .mushrooms = 10});
        w.Order("9 2", c.kind);
        // Has to be a copy: a reference could follow the colony through the turns and hide every
        // difference.
        const PlayerColony before = w.colony.Colony();
        w.rooms.RoomAndADDonProgress();
        // Comparing whole colonies also catches changes in fields the table does not list; only
        // the 5 carbohydrate of the first building turn may differ.
        EXPECT_EQ(w.colony.Colony(), [&] {
            PlayerColony expected = before;
            expected.foodCarbon -= 5;
            return expected;
        }()) << "nothing happens before the room is finished";
        w.rooms.RoomAndADDonProgress();
        const PlayerColony& after = w.colony.Colony();
        // For the cemetery, 100 workers fall to 90 on the order and rise to 95 here.
        EXPECT_EQ(after.workerAnts - before.workerAnts, c.buildersBack);
        EXPECT_EQ(after.workerMax - before.workerMax, c.workerMax);
        EXPECT_EQ(after.soldierMax - before.soldierMax, c.soldierMax);
        EXPECT_EQ(after.proteinMax - before.proteinMax, c.proteinMax);
        EXPECT_EQ(after.carbonMax - before.carbonMax, c.carbonMax);
        EXPECT_EQ(after.constructionMaterialMax - before.constructionMaterialMax, c.materialMax);
        EXPECT_EQ(after.scoutRoom, c.scoutRoom);
        EXPECT_EQ(after.score - before.score, 25);
        ASSERT_NE(w.Placed("9 2"), nullptr);
        EXPECT_EQ(w.Placed("9 2")->roomType, c.kind);
        // Exactly one entry, so neither the order nor the first building turn may report the kind
        // as unlocked.
        EXPECT_EQ(w.ui.unlocked, std::vector<RoomType>{c.kind});
        EXPECT_EQ(w.ui.news.back(), 0);
        EXPECT_FALSE(w.Shown(w.Links("9 2").textXTurns));
    }
}

// Restoring records sets up an exact moment, with chosen turns left, without paying for orders or
// waiting.
TEST(Rooms, TwoConstructionsFinishingTogetherBothCountAndTheLastRecordWritesTheNews) {
    NestWorld w;
    // Sets only name, kind and turns. The cell object stays unset, so the cell has to be found by
    // its name when the room is placed.
    auto record = [](const char* name, RoomType kind, int turns) {
        BuildCell r;
        r.name = name;
        r.roomType = kind;
        r.turnsUntilFinished = turns;
        return r;
    };
    // Two records have one turn left and finish in the same call; the third is already at 0, as
    // finished records stay in the list.
    w.rooms.RestoreConstructions(
        3, {record("2 2", RoomType::workerbarracks, 1), record("8 2", RoomType::foodstorage, 1), record("11 2", RoomType::cemetery, 0)});
    const PlayerColony before = w.colony.Colony();
    w.rooms.RoomAndADDonProgress();
    const PlayerColony& after = w.colony.Colony();
    // Sums over both finishing rooms: 2 x 25 score here and 10 + 10 workers below. The cemetery at
    // 0 adds neither score nor its 5 workers.
    EXPECT_EQ(after.score - before.score, 50);
    EXPECT_EQ(after.workerMax - before.workerMax, 50);
    EXPECT_EQ(after.carbonMax - before.carbonMax, 100);
    EXPECT_EQ(after.workerAnts - before.workerAnts, 20);
    EXPECT_NE(w.Placed("2 2"), nullptr);
    EXPECT_NE(w.Placed("8 2"), nullptr);
    EXPECT_EQ(w.Placed("11 2"), nullptr) << "a finished record is not placed again";
    // One entry for each record that was still running; the finished one reports nothing.
    EXPECT_EQ(w.ui.news, (std::vector<int>{0, 0}));

    // A finishing record now comes before one that goes from 3 to 2. Each writes its own news in
    // list order, so the later entry is the one that remains.
    w.rooms.RestoreConstructions(5, {record("4 4", RoomType::cemetery, 1), record("12 4", RoomType::cemetery, 3)});
    w.ui.news.clear();
    w.rooms.RoomAndADDonProgress();
    EXPECT_NE(w.Placed("4 4"), nullptr);
    EXPECT_EQ(w.ui.news, (std::vector<int>{0, 5})) << "the panel ends up saying: under construction";
}

// Rooms are placed directly, without orders or building turns, so only their work in RoomEffects
// moves the stocks.
TEST(Rooms, PlacedRoomsWorkEveryTurnAndKindsAddUp) {
    NestWorld w;
    for (auto [cell, kind] : std::initializer_list<std::pair<const char*, RoomType>>{{"1 1", RoomType::licefarm},
                                                                                     {"3 1", RoomType::licefarm},
                                                                                     {"5 1", RoomType::mushroomfarm},
                                                                                     {"7 1", RoomType::cemetery},
                                                                                     {"9 1", RoomType::maintenance},
                                                                                     {"11 1", RoomType::workerbarracks},
                                                                                     {"13 1", RoomType::obstacle}})
        w.Place(cell, kind);
    // One dead worker and a health of 99 sit right beside their limits of 0 and 100, while 5 dead
    // soldiers outlast two calls.
    w.Edit([](PlayerColony& c) {
        c.foodCarbon = 10;
        c.foodProtein = 10;
        c.deadWorkerAnts = 1;
        c.deadSoldierAnts = 5;
        c.nestHealth = 99;
    });
    w.rooms.RoomEffects();
    const PlayerColony& after = w.colony.Colony();
    // 10 + 2 x 6: each licefarm brings 6, the amount a single one yields in the turn test at the
    // end.
    EXPECT_EQ(after.foodCarbon, 22);
    EXPECT_EQ(after.foodProtein, 14);
    EXPECT_EQ(after.deadWorkerAnts, 0);
    // Two dead soldiers go with each call: 5, then 3, then 1 after the second.
    EXPECT_EQ(after.deadSoldierAnts, 3);
    EXPECT_EQ(after.nestHealth, 100);
    EXPECT_EQ(after.workerAnts, 20) << "other kinds and obstacles do nothing";
    // The statistics record the gains of 12 and 4, not the resulting stocks of 22 and 14.
    EXPECT_EQ(Stat(w, 3), 12);
    EXPECT_EQ(Stat(w, 4), 4);
    w.rooms.RoomEffects();
    // Health was already full after the first call, so the second must not push it past 100.
    EXPECT_EQ(w.colony.NestHealth(), 100);
    EXPECT_EQ(w.colony.DeadSoldierAnts(), 1);
}

TEST(Rooms, ExpansionTakesTenWorkersOrShowsTheWorkersError) {
    NestWorld w;
    w.Edit([](PlayerColony& c) { c.workerAnts = 10; });
    // No room has been placed, yet ten workers are taken: the price does not depend on a room
    // being there.
    w.rooms.ExpandARoom(99);
    EXPECT_EQ(w.colony.WorkerAnts(), 0);
    EXPECT_TRUE(w.ui.errors.empty());
    w.Edit([](PlayerColony& c) { c.workerAnts = 9; });
    w.rooms.ExpandARoom(0);
    EXPECT_EQ(w.colony.WorkerAnts(), 9);
    EXPECT_EQ(w.ui.errors, std::vector<int>{3});
}

// The controls follow from the kind and from whether drones are leaving, so no world is needed. An
// expected {} is the untouched default.
TEST(Rooms, UnlockedControlsByKind) {
    auto shows = [](bool hatchDrone, bool releaseDrone, bool hatchSoldiers) {
        UnlockedControls u;
        u.showHatchDrone = hatchDrone;
        u.showReleaseDrone = releaseDrone;
        u.showHatchSoldiers = hatchSoldiers;
        return u;
    };
    // Leaving drones do not hide the two drone controls; they stay visible but locked, with a
    // changed text.
    UnlockedControls leaving = shows(true, true, false);
    leaving.droneControlsInteractable = false;
    leaving.releaseDroneText = "Drones leaving...";
    struct Case {
        RoomType kind;
        bool dronesLeaving;
        UnlockedControls expected;
    };
    // The flag is also set for soldierbarracks and nursery, where it must change nothing.
    const Case cases[] = {
        {RoomType::dronebarracks, false, shows(true, true, false)},
        {RoomType::dronebarracks, true, leaving},
        {RoomType::soldierbarracks, true, shows(false, false, true)},
        {RoomType::nursery, true, {}},
        {RoomType::queen, false, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(UnlockedControls::For(c.kind, c.dronesLeaving), c.expected) << RoomTypeName(c.kind);
}

// The colony's turn finds the nest's controllers through its hooks and runs them.
TEST(Rooms, TheTurnRunsConstructionAndRoomWork) {
    // Runs whole turns instead of calling the room controller by hand. The licefarm is ordered
    // before the first turn, placed during the second and works for the first time in the third.
    NestWorld w;
    auto& logic = w.scene.CreateObject("GameLogic").AddComponent<GameLogic>();
    w.scene.RunPendingStarts();
    logic.StartGame(false);
    ASSERT_NE(w.Placed("6 3"), nullptr);
    // 40 workers and 100 material pay for both orders below; 5 lice are exactly the licefarm
    // price.
    w.Edit([](PlayerColony& c) {
        c.workerAnts = 40;
        c.constructionMaterial = 100;
        c.lice = 5;
        c.foodCarbon = 150;
        c.foodProtein = 100;
    });
    w.Order("6 2", RoomType::licefarm);
    logic.NextTurn();
    EXPECT_EQ(w.rooms.roomsWithCounter[0].turnsUntilFinished, 1);
    logic.NextTurn();
    ASSERT_NE(w.Placed("6 2"), nullptr);
    EXPECT_EQ(Stat(w, 3), 0) << "room work comes early in the turn, before the room was placed";
    logic.NextTurn();
    EXPECT_EQ(Stat(w, 3), 6);

    // The nursery halves the price of an egg.
    w.Place("6 1", RoomType::nursery);
    // Read right before laying, so nothing the turns did to the stock enters the difference. A
    // price of 2 with the nursery means 4 without it.
    const int protein = w.colony.FoodProtein();
    logic.LayEggs();
    EXPECT_EQ(w.colony.FoodProtein(), protein - 2);

    // A hibernation turn skips both.
    w.Order("5 2", RoomType::workerbarracks);
    // Set only after the order, so the hibernation turn meets a fresh site that an ordinary turn
    // would have advanced.
    w.Edit([](PlayerColony& c) { c.NM_hibernate = true; });
    logic.NextTurn();
    EXPECT_EQ(Stat(w, 3), 6);
    // The finished licefarm keeps index 0, so index 1 is the second construction, still at its
    // full 3 turns.
    EXPECT_EQ(w.rooms.roomsWithCounter[1].turnsUntilFinished, 3);
}

} // namespace
} // namespace myrmica::testing
