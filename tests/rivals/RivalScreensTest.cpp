// The rival nest view, the rival nest screen and the forager menu against the real rival
// controller on the world map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/Constants/GameColors.h"
#include "map/Tile.h"
#include "nest/NavPointManager.h"
#include "rivals/RivalScreensWorld.h"

namespace myrmica::testing {
namespace {

using Rooms = std::vector<std::string>;

// --- The rival nest view --------------------------------------------------------------------

TEST(AIBuildGridTest, TheStartingRoomsAreJoinedByTunnels) {
    RivalScreensWorld w;
    const AI& colony = w.Colony(AntRole::AIHoney, 14, 10);
    w.view.BuildAIRooms(colony.roomList);
    // Rooms() walks the view's child cells, so every expected list here follows scene order, which
    // runs row by row (the second number), and not the order of roomList.
    EXPECT_EQ(w.Rooms(), (Rooms{"7 3", "6 4", "7 4"}));
    // The queen above the food storage, the barracks at its left (its greater x side, as the
    // link table names it); the food storage opens to the surface.
    EXPECT_TRUE(w.Tunnel("7 3", "LinkBottom"));
    EXPECT_TRUE(w.Tunnel("7 4", "LinkTop"));
    // Either side piece is accepted: the check is that the barracks and the food storage are
    // joined, not which side name the link table gives.
    EXPECT_TRUE(w.Tunnel("6 4", "LinkLeft") || w.Tunnel("6 4", "LinkRight"));
    EXPECT_TRUE(w.Tunnel("7 4", "LinkLeft") || w.Tunnel("7 4", "LinkRight"));
    // The two starting cells are placed twice: two places of birth each, one for the barracks.
    EXPECT_EQ(w.ants.aiSpawn.size(), 5u);
    EXPECT_EQ(w.view.MBs.size(), 5u);
    for (const AIBuildCell& cell : w.view.MBs) {
        ASSERT_TRUE(cell.navPoint);
        // A nav point alone is not enough. At least one of its routes must be open, or the birth
        // cell would be joined to nothing.
        EXPECT_TRUE(std::any_of(cell.navPoint->availableRoutes.begin(), cell.navPoint->availableRoutes.end(), [](bool r) { return r; }));
        EXPECT_EQ(cell.cell->Find("RoomCollection/NavPoints/NavCubeCenter")->tag(), "Spawn");
    }
}

TEST(AIBuildGridTest, ARoomNamingNoCellIsLeftOut) {
    RivalScreensWorld w;
    AI& colony = w.Colony(AntRole::AIHoney, 14, 10);
    colony.roomList.emplace_back("14 2", RoomType::cemetery);
    colony.roomList.emplace_back("", RoomType::nursery);
    // The room that does match a cell comes after the unmatched ones, so the expected list also
    // shows that the build carries on past a name it cannot place.
    colony.roomList.emplace_back("8 3", RoomType::nursery);
    w.view.BuildAIRooms(colony.roomList);
    EXPECT_EQ(w.Rooms(), (Rooms{"7 3", "8 3", "6 4", "7 4"}));
}

TEST(AIBuildGridTest, ASecondColonyShowsOnlyItsOwnRooms) {
    RivalScreensWorld w;
    // Colony returns the record held in the active list itself, so rooms added through this
    // reference are what the screen reads when it opens on the tile.
    AI& first = w.Colony(AntRole::AIHoney, 14, 10);
    first.roomList.emplace_back("5 4", RoomType::workerbarracks);
    AI& second = w.Colony(AntRole::AIFireAnt, 22, 8);
    second.roomList.emplace_back("8 4", RoomType::licefarm);
    const auto firstTile = w.At(14, 10).name();

    w.nestScreen.PrepareMenu(&w.At(14, 10));
    EXPECT_EQ(w.Rooms(), (Rooms{"7 3", "5 4", "6 4", "7 4"}));
    EXPECT_EQ(w.ants.aiAntObjects.size(), 30u);
    // One view serves both colonies, so closing has to empty rooms, birth places and ants.
    // Whatever stayed behind would turn up in the next nest that is opened.
    w.nestScreen.CloseMenu();
    EXPECT_TRUE(w.Rooms().empty());
    EXPECT_TRUE(w.ants.aiSpawn.empty());
    EXPECT_TRUE(w.ants.aiAntObjects.empty());
    // Tunnel pieces are switched separately from the BaseRoom that Rooms() looks at, so a leftover
    // tunnel would go unnoticed without this check.
    EXPECT_FALSE(w.Tunnel("5 4", "LinkLeft") || w.Tunnel("5 4", "LinkRight"));

    w.nestScreen.PrepareMenu(&w.At(22, 8));
    // The 5 4 added to the first colony must be absent, and 8 4, which only the second one has,
    // must show.
    EXPECT_EQ(w.Rooms(), (Rooms{"7 3", "6 4", "7 4", "8 4"}));
    EXPECT_EQ(w.nestScreen.t_aiName, "Fire Tile/AntColony");
}

// --- The rival nest screen ------------------------------------------------------------------

struct NestScreen : ::testing::Test {
    // w.colony is the player's colony, while the fixture's own colony is the rival whose nest lies
    // on tile. The player starts with 40 soldiers.
    NestScreen() : colony(w.Colony(AntRole::AIFireAnt, 14, 10)), tile(w.At(14, 10)) { w.colony.SetSoldierAnts(40); }
    void Open() { w.nestScreen.PrepareMenu(&tile); }
    // Must stay declared before colony and tile. Members are built in declaration order, and both
    // references are taken from w.
    RivalScreensWorld w;
    AI& colony;
    Tile& tile;
};

TEST_F(NestScreen, ShowsTheNumbersAndAtMostThirtyAnts) {
    // Set before opening, because the texts and the figures are made up by PrepareMenu.
    colony.SetTotalWorkers(25, w.scene.random());
    Open();
    EXPECT_EQ(w.nestScreen.c_chd, "50/150");
    EXPECT_EQ(w.nestScreen.c_workers, "25/30");
    EXPECT_EQ(w.nestScreen.c_soldiers, "10/30");
    EXPECT_EQ(w.nestScreen.c_threat, "100");
    // The figures follow the workers: 25 workers give 25 ants, and the 10 soldiers add none. The
    // honey colony of the earlier test reaches the limit of 30.
    EXPECT_EQ(w.ants.aiAntObjects.size(), 25u);
    EXPECT_TRUE(w.nestScreen.attackShown);
    // With the attack timer at 0 the screen offers the attack, and the choices that follow a won
    // fight stay locked under the white overlay.
    EXPECT_FALSE(w.nestScreen.takeFood.interactable);
    EXPECT_TRUE(w.nestScreen.whiteOverlay);
}

TEST_F(NestScreen, TheAttackMenuChoosesInFives) {
    struct Case {
        int soldiers;
        std::string shown;
        bool plus;
        bool send;
        float fontSize;
    };
    // With 7 soldiers the menu offers 5, and a step to 10 is out of reach. 4 is less than one
    // step, so all of them are shown but cannot be sent. With 10 there is room for one more step.
    // The refusal label goes with the smaller font, 24 instead of 30.
    for (const Case& c : {Case{7, "5", false, true, 30.f}, Case{4, "4", false, false, 24.f}, Case{10, "5", true, true, 30.f}}) {
        w.colony.SetSoldierAnts(c.soldiers);
        Open();
        w.nestScreen.SetupKillMenu();
        EXPECT_TRUE(w.nestScreen.killMenu) << c.soldiers;
        EXPECT_FALSE(w.nestScreen.mainPanel) << c.soldiers;
        EXPECT_EQ(w.nestScreen.kill_amountOfSoldiers, c.shown) << c.soldiers;
        // The menu opens at its lowest choice, so there is never anything to take away at first.
        EXPECT_FALSE(w.nestScreen.kill_minusButton.interactable) << c.soldiers;
        EXPECT_EQ(w.nestScreen.kill_plusButton.interactable, c.plus) << c.soldiers;
        EXPECT_EQ(w.nestScreen.kill_sendSoldiers.interactable, c.send) << c.soldiers;
        EXPECT_EQ(w.nestScreen.kill_sendSoldiers.label, c.send ? "Button/Send" : "Button/NotenoughSoldiers") << c.soldiers;
        EXPECT_EQ(w.nestScreen.kill_sendFontSize, c.fontSize) << c.soldiers;
        w.nestScreen.CloseMenu();
    }
}

TEST_F(NestScreen, TheOddsCountTheWholeColony) {
    // 50 x 10 soldiers + 50 x 30 / 4 workers = 875 against 10 a soldier.
    w.colony.SetSoldierAnts(100);
    Open();
    w.nestScreen.SetupKillMenu();
    // The outcome is the player's share of the total strength. The menu opens at 5 soldiers, 5 x
    // 10 = 50, and 50 / (50 + 875) is about 0.05.
    EXPECT_FLOAT_EQ(w.nestScreen.attack_outcome, 50.f / 925.f);
    EXPECT_EQ(w.nestScreen.kill_textchanceOfWinning, "<color=red>Description/SureDefeat</color>");
    // Each press adds 5 to the opening 5, so 17 presses give 5 + 85 = 90 soldiers. Their strength
    // of 900 against 875 is a share of about 0.51, which still counts as indecisive.
    for (int i = 0; i < 17; ++i) w.nestScreen.PlusWasPressed(); // 90
    EXPECT_FLOAT_EQ(w.nestScreen.attack_outcome, 900.f / 1775.f);
    EXPECT_EQ(w.nestScreen.kill_textchanceOfWinning, "<color=orange> Description/Indecisive</color>");
    // 90 + 5 = 95 is within the 100 soldiers at home, so one more step stays possible.
    EXPECT_TRUE(w.nestScreen.kill_plusButton.interactable);
    w.nestScreen.MinusWasPressed();
    EXPECT_EQ(w.nestScreen.kill_amountOfSoldiers, "85");
}

TEST_F(NestScreen, AnAttackRaisesTheThreatAtOnceEvenIfTheFightIsFled) {
    Open();
    w.nestScreen.SetupKillMenu();
    w.nestScreen.Attack();
    // The threat starts at 100, and the order itself adds 100 before any fight has been fought.
    // The 5 soldiers chosen by default move from the player's 40 to the tile.
    EXPECT_EQ(colony.Threat(), 200);
    EXPECT_EQ(w.colony.SoldierAnts(), 35);
    EXPECT_EQ(tile.SoldiersOnTile(), 5);
    EXPECT_EQ(tile.tileState(), TileState::AINestFight);
    EXPECT_FALSE(w.nestScreen.gameObject().activeSelf());
    EXPECT_TRUE(w.Logged("Attacked AI nest at 14 10"));

    // The next turn readies the fight; opening the nest opens it, linked to the screen.
    w.map.MasterTurn();
    Open();
    ASSERT_TRUE(w.fight.gameObject().activeSelf());
    // The link is what lets the fight screen lead back to this nest screen when it is left.
    EXPECT_EQ(w.fight.linkToNest(), &w.nestScreen);
    EXPECT_EQ(w.fight.kind(), FightKind::Nest);
    w.fight.StartFight();
    // 90 frames of 1/60 s are 1.5 seconds, enough for the fight to be under way before it is fled.
    for (int i = 0; i < 90; ++i) w.scene.Tick(1.f / 60.f);
    ASSERT_TRUE(w.fight.running);
    w.fight.Flee();
    w.fight.Back();
    // A lower bound, since a turn has passed since the order. What matters is that fleeing does
    // not take back the threat the attack added.
    EXPECT_GE(colony.Threat(), 200);
    // Only a won fight opens the window for food, enslaving or destroying; a fled one leaves the
    // timer at 0, so the attack is offered again.
    EXPECT_EQ(colony.AttackTimer(), 0);
    EXPECT_TRUE(w.nestScreen.gameObject().activeSelf()); // set up again after the fight
    EXPECT_TRUE(w.nestScreen.attackShown);
}

TEST_F(NestScreen, TheWindowAfterAWonFightCountsDown) {
    // The attack timer counts the turns left in which the winner may choose. While it is above 0
    // the attack gives way to the three choices and the counter.
    colony.SetAttackTimer(3);
    Open();
    EXPECT_FALSE(w.nestScreen.attackShown);
    EXPECT_TRUE(w.nestScreen.turnPanel);
    EXPECT_EQ(w.nestScreen.turnCounter, "3");
    EXPECT_TRUE(w.nestScreen.takeFood.interactable && w.nestScreen.enslave.interactable && w.nestScreen.killColony.interactable);
    EXPECT_FALSE(w.nestScreen.whiteOverlay);
    w.nestScreen.CloseMenu();
    // AITurn takes one turn off, 3 to 2. The screen is closed before and opened again after,
    // because the counter text is filled in on opening.
    w.rivals.AITurn();
    Open();
    EXPECT_EQ(w.nestScreen.turnCounter, "2");
}

TEST_F(NestScreen, TakingTheFoodHalvesBothStores) {
    // Odd amounts bring out the rounding: of 75 the player gets 37 and the colony reports 37 left,
    // and of 51 it is 25 and 25. The player's stores are set to 0 below, so that they then hold
    // the loot alone.
    colony.chd = 75;
    colony.SetProt(51);
    colony.SetAttackTimer(2);
    w.colony.SetFoodCarbon(0);
    w.colony.SetFoodProtein(0);
    Open();
    w.nestScreen.AskTakeFood();
    EXPECT_TRUE(w.nestScreen.takeFoodPanel);
    w.nestScreen.TakeFood();
    EXPECT_EQ(w.colony.FoodCarbon(), 37);
    EXPECT_EQ(w.colony.FoodProtein(), 25);
    EXPECT_EQ(colony.CHD(), 37);
    EXPECT_EQ(colony.Prot(), 25);
    // Taking the food spends the whole window, although 2 turns were left, and the screen returns
    // to offering the attack.
    EXPECT_EQ(colony.AttackTimer(), 0);
    EXPECT_FALSE(w.nestScreen.takeFoodPanel);
    EXPECT_TRUE(w.nestScreen.attackShown);
    EXPECT_TRUE(w.nestScreen.whiteOverlay);
    // Used once, the options are gone.
    w.nestScreen.TakeFood();
    EXPECT_EQ(w.colony.FoodCarbon(), 37);
}

TEST_F(NestScreen, EnslavingGivesTwelveTurnsOfTribute) {
    colony.SetAttackTimer(1);
    Open();
    w.nestScreen.Enslave();
    // The tribute timer starts at 12 as the attack window closes, so a colony is not open to both
    // at once.
    EXPECT_EQ(colony.EnlsavedTimer(), 12);
    EXPECT_EQ(colony.AttackTimer(), 0);
    EXPECT_TRUE(w.nestScreen.enslavedStatus);
    EXPECT_FALSE(w.nestScreen.mainPanel);
    EXPECT_EQ(tile.TileContentName(), "Tile/AntColonyEnslaved");
    colony.PerTurnCHDIncome = 4;
    colony.PerTurnProtIncome = 2;
    // The incomes were changed while the screen was open, and closing and reopening it brings the
    // new values into the texts. The enslaved panel has to come back as well, this time from the
    // colony's record.
    w.nestScreen.CloseMenu();
    Open();
    EXPECT_TRUE(w.nestScreen.enslavedStatus);
    EXPECT_EQ(w.nestScreen.chdIncome, "4");
    EXPECT_EQ(w.nestScreen.protIncome, "2");
}

TEST_F(NestScreen, DestroyingLeavesTheRuinAndBringsTheSoldiersHome) {
    colony.SetAttackTimer(3);
    tile.SetSoldiersOnTile(0);
    Open();
    tile.SetSoldiersOnTile(6); // still standing there
    w.nestScreen.Destroy();
    // Destroying takes the record out of the active list. The fixture's colony refers to that
    // record, so from here on only the tile and the player's colony may be read.
    EXPECT_TRUE(w.rivals.ActiveAIs().empty());
    // 40 at home plus the 6 that stood on the tile.
    EXPECT_EQ(w.colony.SoldierAnts(), 46);
    EXPECT_EQ(tile.SoldiersOnTile(), 0);
    EXPECT_EQ(tile.tileState(), TileState::AINestDestroyed);
    EXPECT_EQ(tile.TileContentName(), "Tile/AntColonyDestroyed");
    EXPECT_EQ(tile.AiID(), 0);
    EXPECT_FALSE(w.nestScreen.gameObject().activeSelf());
    EXPECT_TRUE(w.Logged("Destroyed AI nest"));
}

TEST_F(NestScreen, AStaleIdIsFoundByTheTileName) {
    // No record carries this id, so PrepareMenu has to fall back on the tile's name to find the
    // colony.
    tile.SetAiID(4711);
    Open();
    EXPECT_FALSE(w.nestScreen.errorPanel);
    EXPECT_EQ(w.nestScreen.currentAI(), &w.rivals.ActiveAIs().front());
    EXPECT_EQ(w.nestScreen.c_threat, "100");
}

TEST_F(NestScreen, AMissingColonyShowsTheErrorAndReportsIt) {
    // Set before opening, because the error text is put together in PrepareMenu and ends with this
    // address.
    w.nestScreen.supportAddress = "help@example.org";
    // The tile claims an explored nest, but no colony was made for it, so neither the id nor the
    // tile's name leads to a record.
    Tile& elsewhere = w.Edit(20, 3, [](TileContent& c) {
        c.tileState = TileState::AINestexplored;
        c.aiID = 77;
    });
    w.nestScreen.PrepareMenu(&elsewhere);
    EXPECT_TRUE(w.nestScreen.errorPanel);
    EXPECT_FALSE(w.nestScreen.mainPanel);
    EXPECT_EQ(w.nestScreen.errorText, "Tile: 20 3 0AI Error\n1000\nLU: 77\nAINest/MakeScreenshot \nAINest/SendItTo \nhelp@example.org");
    // Asserted first, because back() on an empty list is undefined.
    ASSERT_FALSE(w.analytics.Lines().empty());
    EXPECT_EQ(w.analytics.Lines().back(), R"({"name":"AINestError","parameters":{"SearchID:":77}})");
    EXPECT_TRUE(w.Rooms().empty());
    w.nestScreen.CloseMenu();
    EXPECT_FALSE(w.nestScreen.gameObject().activeSelf());
}

// --- The forager menu -----------------------------------------------------------------------

struct ForagerMenu : ::testing::Test {
    ForagerMenu() : colony(w.Colony(AntRole::AIFireAnt, 14, 10)) { w.colony.SetSoldierAnts(40), w.colony.SetWorkerAnts(40); }
    // Puts food and the given number of the rival's foragers on tile 16 8. It is the same tile on
    // every call, so a test that calls it again first removes the foragers with RemoveAI.
    Tile& Foragers(int workers, int chd = 60) {
        Tile& t = w.Edit(16, 8, [chd](TileContent& c) {
            c.tileState = TileState::HasFood;
            c.chd = chd;
        });
        t.AddAIToTile(colony.id, colony.colorIndex, colony.AIDifficulty(), workers);
        return t;
    }
    // Declared before colony, which is a reference taken from it.
    RivalScreensWorld w;
    AI& colony;
};

TEST_F(ForagerMenu, TheSummaryNamesTheForagersAndWhatTheTileHolds) {
    Tile& t = Foragers(12);
    w.foragerMenu.DiscoveredFightAIClick(&t);
    EXPECT_EQ(w.foragerMenu.antsNrnType, "12 Fire Ants/Ant_plural");
    EXPECT_EQ(w.foragerMenu.resAmount, "60");
    EXPECT_EQ(w.foragerMenu.resType, w.foragerMenu.chdImage);
    EXPECT_TRUE(w.foragerMenu.mainPanel);
    EXPECT_NE(t.RandomFactor(), -1);
}

TEST_F(ForagerMenu, CaptureAndScareNeeds) {
    struct Case {
        int foragers;
        std::string capSoldiers, capWorkers, scareSoldiers;
    };
    // The needs follow a fifth of the foragers. 23 / 5 = 4.6 gives 5 soldiers for a capture, but 4
    // workers, and 4 soldiers to scare them off. 3 / 5 = 0.6 still asks for one of each.
    for (const Case& c : {Case{3, "1", "1", "1"}, Case{23, "5", "4", "4"}}) {
        Tile& t = Foragers(c.foragers);
        w.foragerMenu.DiscoveredFightAIClick(&t);
        w.foragerMenu.SetupCaptureMenu();
        EXPECT_EQ(w.foragerMenu.cap_AmountOfSoldiers, c.capSoldiers) << c.foragers;
        EXPECT_EQ(w.foragerMenu.cap_AmountOfWorkers, c.capWorkers) << c.foragers;
        EXPECT_EQ(w.foragerMenu.cap_SendAnts.label, "Button/Capture") << c.foragers;
        w.foragerMenu.SetupScareMenu();
        EXPECT_EQ(w.foragerMenu.sc_AmountSoldiers, c.scareSoldiers) << c.foragers;
        // The scare menu is opened straight from the capture menu, so this also checks that the
        // panels replace each other.
        EXPECT_TRUE(w.foragerMenu.scareMenu && !w.foragerMenu.capMenu && !w.foragerMenu.mainPanel) << c.foragers;
        w.foragerMenu.ClearObject();
        t.RemoveAI();
    }
}

TEST_F(ForagerMenu, ShortOfAntsTheSendControlsSaySo) {
    Tile& t = Foragers(23);
    // One short of the 5 soldiers that both an attack and the capture of 23 foragers need.
    w.colony.SetSoldierAnts(4);
    w.foragerMenu.DiscoveredFightAIClick(&t);
    w.foragerMenu.SetupKillMenu();
    EXPECT_EQ(w.foragerMenu.kill_amountOfSoldiers, "4");
    EXPECT_EQ(w.foragerMenu.kill_sliderOutcomeDescr, "Defeat");
    EXPECT_FALSE(w.foragerMenu.kill_sendSoldiers.interactable);
    EXPECT_EQ(w.foragerMenu.kill_sendSoldiers.label, "Button/NotenoughSoldiers");
    EXPECT_EQ(w.foragerMenu.kill_sendFontSize, 24.f);
    w.foragerMenu.SetupCaptureMenu();
    EXPECT_EQ(w.foragerMenu.cap_SendAnts.label, "Button/NotenoughSoldiers");
    w.colony.SetSoldierAnts(10);
    w.colony.SetWorkerAnts(3);
    // Set up again to take in the new numbers. 10 soldiers now cover the 5 needed, but 3 workers
    // fall short of 4, so the label names the workers.
    w.foragerMenu.SetupCaptureMenu();
    EXPECT_FALSE(w.foragerMenu.cap_SendAnts.interactable);
    EXPECT_EQ(w.foragerMenu.cap_SendAnts.label, "Button/NotEnoughWorkers");
    EXPECT_EQ(w.foragerMenu.cap_sendFontSize, 24.f);
    // An order given anyway takes nobody.
    w.foragerMenu.Capture();
    EXPECT_EQ(w.colony.SoldierAnts(), 10);
    // The helper laid the tile out as HasFood; with foragers on it, it counts as HasEnemy, and the
    // refused order must leave that as it is.
    EXPECT_EQ(t.tileState(), TileState::HasEnemy);
}

TEST_F(ForagerMenu, BothDefeatBandsAreRed) {
    Tile& t = Foragers(20); // 50 x 20 / 4 = 250
    w.foragerMenu.DiscoveredFightAIClick(&t);
    w.foragerMenu.SetupKillMenu();
    // The cases must rise in soldiers, because the loop only ever presses plus.
    struct Case {
        int soldiers;
        std::string band;
    };
    // 5 soldiers of 10 a soldier up to 30.
    for (const Case& c :
         {Case{5, "<color=red> Description/SureDefeat</color>"}, Case{20, "<color=red> Description/LikelyDefeat</color>"},
          Case{25, "<color=orange> Description/Indecisive</color>"}, Case{30, "<color=green>Description/LikelyVictory</color>"}}) {
        while (w.foragerMenu.selectedAmountOfSoldiers < c.soldiers) w.foragerMenu.PlusWasPressed();
        // As shares of the total strength against 250: 5 soldiers are 50 / 300 = 0.17, 20 are 200
        // / 450 = 0.44, 25 are exactly 0.5 and 30 are 300 / 550 = 0.55.
        EXPECT_EQ(w.foragerMenu.kill_sliderOutcomeDescr, c.band) << c.soldiers;
    }
}

TEST_F(ForagerMenu, TheOrdersAndTheirThreat) {
    struct Case {
        const char* order;
        // The setup has to run before the send, since it picks the numbers of ants that the order
        // takes.
        void (AIFightPopup::*setup)();
        void (AIFightPopup::*send)();
        int threat;
        TileState state;
        int soldiers, workers;
    };
    for (const Case& c :
         {Case{"Attacked AI on 16 8", &AIFightPopup::SetupKillMenu, &AIFightPopup::Attack, 25, TileState::Fighting, 5, 0},
          Case{"Captured AI on 16 8", &AIFightPopup::SetupCaptureMenu, &AIFightPopup::Capture, 15, TileState::Capturing, 3, 2},
          Case{"Scared away AI on 16 8", &AIFightPopup::SetupScareMenu, &AIFightPopup::ScareAway, 0, TileState::ScaringAway, 2, 0}}) {
        // Each order gets its own world, because it moves ants, changes the tile and may raise the
        // threat, which would spoil the next case's sums.
        RivalScreensWorld fresh;
        AI& rival = fresh.Colony(AntRole::AIFireAnt, 14, 10);
        fresh.colony.SetSoldierAnts(40);
        fresh.colony.SetWorkerAnts(40);
        Tile& t = fresh.Edit(16, 8, [](TileContent& r) {
            r.tileState = TileState::HasFood;
            r.chd = 60;
        });
        t.AddAIToTile(rival.id, rival.colorIndex, rival.AIDifficulty(), 12);
        fresh.foragerMenu.DiscoveredFightAIClick(&t);
        (fresh.foragerMenu.*c.setup)();
        (fresh.foragerMenu.*c.send)();
        // On top of the starting 100, an attack costs 25 and a capture 15, while scaring the
        // foragers away costs nothing.
        EXPECT_EQ(rival.Threat(), 100 + c.threat) << c.order;
        EXPECT_EQ(t.tileState(), c.state) << c.order;
        EXPECT_EQ(t.SoldiersOnTile(), c.soldiers) << c.order;
        EXPECT_EQ(t.WorkersOnTile(), c.workers) << c.order;
        // What stands on the tile must be missing at home: the capture of 12 foragers takes 3
        // soldiers and 2 workers, leaving 37 and 38.
        EXPECT_EQ(fresh.colony.SoldierAnts(), 40 - c.soldiers) << c.order;
        EXPECT_EQ(fresh.colony.WorkerAnts(), 40 - c.workers) << c.order;
        EXPECT_EQ(t.BorderColor(), Constants::GameColors::Yellow) << c.order;
        EXPECT_FALSE(fresh.foragerMenu.gameObject().activeSelf()) << c.order;
        EXPECT_TRUE(fresh.Logged(c.order)) << c.order;
    }
}

} // namespace
} // namespace myrmica::testing
