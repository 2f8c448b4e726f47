/*
 * Plays whole turns of a colony and checks what happens in which order, from the subsystem calls
 * to decay, year end, hibernation, game over and game start. The subsystems in CoreWorld write
 * their calls into a journal, so comparing it with an expected list checks both the calls and
 * their sequence. Most tests prepare the record with Edit, call one step of the turn logic and
 * then read the colony, the screen, the journal and the log. The position in the calendar decides
 * much of the result: in the default year, turn 9 starts winter and turn 11 is the last.
 */
#include <gtest/gtest.h>

#include "CoreWorld.h"
#include "core/Turn.h"
#include "runtime/DataFolder.h"
#include "support/TempFolder.h"

namespace myrmica::testing {
namespace {

TEST(TurnCycle, AnOrdinaryTurnCallsTheSubsystemsInOrder) {
    CoreWorld w;
    w.colony.SetTurn(2);
    // The hooks sample the carbon at the moment a subsystem is called. Starting from -1 makes a
    // hook that was not called visible.
    int carbonAtMapTurn = -1, carbonAtRivalTurn = -1;
    w.map->onMasterTurn = [&] { carbonAtMapTurn = w.colony.FoodCarbon(); };
    w.rivals->onTurn = [&] { carbonAtRivalTurn = w.colony.FoodCarbon(); };

    w.logic.NextTurn();

    EXPECT_EQ(w.journal, (Journal{"ge_nextturn", "RoomEffects", "MasterTurn", "AITurn", "SetEventText", "RoomAndADDonProgress",
                                  "SyncAnts", "ShowEventPanel(false)"}));
    // The colony eats between the map turn and the rivals' turn.
    EXPECT_EQ(carbonAtMapTurn, 100);
    // Just the direction is checked, so the test does not depend on how much the colony eats.
    EXPECT_LT(carbonAtRivalTurn, carbonAtMapTurn);
    // The log names the turn that was played, 2, while the colony already stands on turn 3
    // afterwards.
    EXPECT_TRUE(w.Logged("Turn: 2/12 Year: 0"));
    EXPECT_EQ(w.colony.Turn(), 3);
    EXPECT_EQ(w.colony.Score(), 25);
    EXPECT_EQ(w.colony.NestHealth(), 99);
    EXPECT_FALSE(w.shell->eventText.empty());
    EXPECT_EQ(w.logic.dStages, -1);
}

TEST(TurnCycle, TheLastTurnOfAYearResetsTheMapBeforeTheNewYearBegins) {
    CoreWorld w;
    // Turn 11 ends the default calendar, so this advance passes into a new year. WinterReset must
    // come before RoomEffects and MasterTurn, which then work on the reset map.
    w.colony.SetTurn(11);
    w.logic.NextTurn();
    EXPECT_EQ(w.journal, (Journal{"ge_nextturn", "WinterReset(false)", "PlayRegularSound", "RoomEffects", "MasterTurn", "AITurn",
                                  "SetEventText", "RoomAndADDonProgress", "SyncAnts", "ShowEventPanel(false)"}));
    EXPECT_EQ(w.shell->tutorials, (std::vector<std::string>{"winternew"}));
    EXPECT_EQ(w.colony.Turn(), 0);
    EXPECT_EQ(w.colony.YearCounter(), 1);
    EXPECT_FALSE(w.screen.snowShown);
}

TEST(TurnCycle, WinterBringsTheSnowAndItsMusic) {
    CoreWorld w;
    // Turn 8 is late autumn and the advance leads to turn 9, early winter. Snow and music follow
    // the season that begins, whereas the tutorial follows the one that ends.
    w.colony.SetTurn(8);
    w.logic.NextTurn();
    EXPECT_EQ(Turn::CurrentSeason(w.scene), Season::EarlyWinter);
    EXPECT_TRUE(w.screen.snowShown);
    EXPECT_EQ(w.screen.snowEffectAlpha, 1.f);
    EXPECT_NE(std::find(w.journal.begin(), w.journal.end(), "ToggleSnow(true)"), w.journal.end());
    EXPECT_NE(std::find(w.journal.begin(), w.journal.end(), "PlayWinterSound"), w.journal.end());
    EXPECT_TRUE(w.shell->tutorials.empty()); // the ending turn was autumn
}

TEST(TurnCycle, AHibernatingTurnSkipsToTheNewYearAndDoesNothingElse) {
    CoreWorld w;
    w.Edit([](PlayerColony& c) {
        c.turn = 9;
        c.nestHealth = 75;
        c.foodCarbon = 40;
    });
    // An egg is put in the line so that the test can show it does not mature while the colony
    // hibernates.
    w.logic.ShowAndAddEggs();
    // Choosing plan 3 changes the button text, which tells that the next turn will hibernate.
    w.logic.NestMaintenance(3);
    EXPECT_EQ(w.screen.nextTurnButtonText, "Button/Hibernate");
    // The preparation is dropped from the journal, so the comparison below sees the calls of
    // NextTurn alone.
    w.journal.clear();

    w.logic.NextTurn();

    // RoomEffects, MasterTurn and AITurn are absent: the hibernating turn goes from the winter
    // reset straight to the event panel.
    EXPECT_EQ(w.journal, (Journal{"ge_nextturn", "WinterReset(true)", "PlayRegularSound", "ShowEventPanel(true)", "SyncAnts"}));
    EXPECT_EQ(w.colony.Turn(), 0);
    EXPECT_EQ(w.colony.YearCounter(), 1);
    // 75 x 0.33 = 24.75 rounds to 25.
    EXPECT_EQ(w.colony.NestHealth(), 50);
    // The remaining health of 50 lies in the 0.8 band.
    EXPECT_EQ(w.colony.NestHealthFactor(), 0.8);
    // Nobody ate, no egg matured, and the plan is over.
    EXPECT_EQ(w.colony.FoodCarbon(), 40);
    // The egg still has its 2 turns to go.
    EXPECT_EQ(w.logic.eggLine.front().turnsUntilFinished, 2);
    EXPECT_FALSE(w.colony.NM_hibernate());
    EXPECT_EQ(w.screen.nextTurnButtonText, "Nest/Next Turn");
    EXPECT_EQ(w.screen.NM_HibernateButton.label, "Button/Hibernate");
    EXPECT_EQ(w.colony.Score(), 25);
    // No winter tutorial on a hibernating turn; the lost health asks for its own.
    EXPECT_EQ(w.shell->tutorials, (std::vector<std::string>{"health"}));
}

// Health before and after one decay step, with the capacity factor that the new health must give.
struct DecayCase {
    int before;
    bool hibernating;
    int after;
    double factor;
};

class NestDecay : public ::testing::TestWithParam<DecayCase> {};

// The health after the loss picks the factor: 67 and more gives 1.0, 34 to 66 gives 0.8, 11 to 33
// gives 0.6, and 10 or less gives 0.4. An ordinary turn costs one point, so 67 drops to 66 and
// falls from 1.0 to 0.8. The cases stand on both sides of each border.
TEST_P(NestDecay, LowersHealthAndSetsTheCapacityBand) {
    const DecayCase p = GetParam();
    CoreWorld w;
    w.colony.SetNestHealth(p.before);
    w.logic.DegradeNest(p.hibernating);
    EXPECT_EQ(w.colony.NestHealth(), p.after);
    EXPECT_EQ(w.colony.NestHealthFactor(), p.factor);
    // Reaching 0 ends the game with reason 1. A hibernating nest with 1 health loses 0.33, rounded
    // to 0, and survives.
    EXPECT_EQ(w.GameOvers(), p.after <= 0 ? std::vector<std::string>{"1"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Bands, NestDecay,
                         ::testing::Values(DecayCase{100, false, 99, 1.0}, DecayCase{68, false, 67, 1.0}, DecayCase{67, false, 66, 0.8},
                                           DecayCase{35, false, 34, 0.8}, DecayCase{34, false, 33, 0.6}, DecayCase{12, false, 11, 0.6},
                                           DecayCase{11, false, 10, 0.4}, DecayCase{1, false, 0, 0.4},
                                           // A third of the health, rounded half to even: 16.5 -> 16, 0.33 -> 0.
                                           DecayCase{75, true, 50, 0.8}, DecayCase{50, true, 34, 0.8}, DecayCase{100, true, 67, 1.0},
                                           DecayCase{3, true, 2, 0.4}, DecayCase{1, true, 1, 0.4}));

TEST(TurnCycle, YearEndTrimsAntsAndStoresToTheNestsCapacity) {
    CoreWorld w;
    w.Edit([](PlayerColony& c) {
        c.turn = 11;
        // Factor and health are set to match, as 60 lies in the 0.8 band.
        c.nestHealthFactor = 0.8;
        c.nestHealth = 60;
        c.workerMax = 33;
        c.workerAnts = 30;
        c.soldierMax = 10;
        c.soldierAnts = 9;
        c.foodCarbon = 200;
        c.foodProtein = 90;
        c.constructionMaterial = 40;
    });
    w.logic.IncreaseTurn(false);
    // There is room for 33 x 0.8 = 26.4, so 26 workers stay and 4 of the 30 die. Their corpses
    // then lower the capacity to 23, but the trimming is not repeated, and 26 workers remain above
    // it.
    EXPECT_EQ(w.colony.WorkerAnts(), 26);
    EXPECT_EQ(w.colony.DeadWorkerAnts(), 4);
    EXPECT_EQ(w.colony.WorkerMax(), 23); // the corpses take places: (33 - 4) x 0.8
    // 10 x 0.8 leaves room for 8, so one of the 9 soldiers dies.
    EXPECT_EQ(w.colony.SoldierAnts(), 8);
    EXPECT_EQ(w.colony.DeadSoldierAnts(), 1);
    // Carbon and material are cut to their scaled capacities, while 90 protein already fits and
    // stays as it is.
    EXPECT_EQ(w.colony.FoodCarbon(), 120);
    EXPECT_EQ(w.colony.FoodProtein(), 90);
    EXPECT_EQ(w.colony.ConstructionMaterial(), 16);
    EXPECT_TRUE(w.Logged("Workers killed from nest size: 4"));
    EXPECT_TRUE(w.Logged("Soldiers killed from nest size: 1"));
}

TEST(TurnCycle, DuringTheYearStoresMayStayAboveCapacity) {
    CoreWorld w;
    w.Edit([](PlayerColony& c) {
        // Turn 4 is not the last of the year, so the surplus is carried on.
        c.turn = 4;
        c.foodCarbon = 500;
        c.workerAnts = 80;
    });
    w.logic.IncreaseTurn(false);
    EXPECT_EQ(w.colony.FoodCarbon(), 500);
    EXPECT_EQ(w.colony.WorkerAnts(), 80);
}

struct ReasonCase {
    int code;
    int years;
    std::string title;
    std::string explanation;
    std::string analyticsReason; // the cause's title alone, in the player's language
};

// GoogleTest finds this by argument-dependent lookup and prints the code instead of the raw bytes
// of the case.
void PrintTo(const ReasonCase& c, std::ostream* os) { *os << "reason " << c.code; }

class GameOverReasons : public ::testing::TestWithParam<ReasonCase> {};

// The title carries the year under way, one more than the completed years: with a counter of 1 the
// collapse reads "GameOver/NestCollapsed2". The reported reason leaves that number out and the
// report gives the plain counter. Code 7 has no cause, so its title is just the year number and
// its reported reason is empty.
TEST_P(GameOverReasons, NameTheCauseAndTheYearUnderWay) {
    const ReasonCase p = GetParam();
    CoreWorld w;
    w.colony.SetYearCounter(p.years);
    w.colony.SetScore(320);
    // The marker tells an explanation that was set to empty, as for code 3, from one that was not
    // written, as for code 7.
    w.screen.gameOverAddDescribtion = "untouched";
    w.logic.GameOverScreen(p.code);
    EXPECT_TRUE(w.screen.gameOverScreenShown);
    EXPECT_EQ(w.screen.gameOverTitle, p.title);
    EXPECT_EQ(w.screen.gameOverAddDescribtion, p.explanation);
    EXPECT_EQ(w.journal, (Journal{"HidePanel"}));
    EXPECT_TRUE(w.Logged("GameOver, Reason: " + std::to_string(p.code)));
    // A dead colony cannot be loaded again, and the end is reported once.
    EXPECT_EQ(w.outside->reports, (std::vector<std::string>{
                                      "DeleteFile", "GameOver(320, " + std::to_string(p.years) + ", " + p.analyticsReason + ")"}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Codes, GameOverReasons,
                         ::testing::Values(ReasonCase{0, 0, "GameOver/Queenstarved1", "GameOver/CHDInfo", "GameOver/Queenstarved"},
                                           ReasonCase{1, 1, "GameOver/NestCollapsed2", "GameOver/MaintenanceInfo",
                                                      "GameOver/NestCollapsed"},
                                           ReasonCase{2, 2, "GameOver/Lonliness3", "GameOver/LonleynessInfo", "GameOver/Lonliness"},
                                           ReasonCase{3, 0, "GameOver/QueenDied1", "", "GameOver/QueenDied"},
                                           ReasonCase{7, 0, "1", "untouched", ""}));
// clang-format on

TEST(TurnCycle, AColonyDiesOnceAndPlaysNoFurtherTurn) {
    CoreWorld w;
    // Both causes of death are prepared at once: one point of health is lost to ordinary decay,
    // and there is no carbon to eat.
    w.Edit([](PlayerColony& c) {
        c.turn = 3;
        c.nestHealth = 1;
        c.foodCarbon = 0;
    });
    w.logic.NextTurn();
    // The nest collapsed first; the queen starving later in the same turn changes nothing.
    EXPECT_EQ(w.GameOvers(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(w.screen.gameOverTitle, "GameOver/NestCollapsed1");
    // One deletion and one game-over report; a second death in the turn would have added more.
    EXPECT_EQ(w.outside->reports.size(), 2u);
    EXPECT_TRUE(w.logic.IsGameOver());
    // The rest of the turn ran, but the end-of-turn panel (whose closing saves) did not open.
    EXPECT_NE(std::find(w.journal.begin(), w.journal.end(), "AITurn"), w.journal.end());
    EXPECT_EQ(std::find(w.journal.begin(), w.journal.end(), "ShowEventPanel(false)"), w.journal.end());
    const int turn = w.colony.Turn();
    // After the end a further NextTurn returns without moving the calendar.
    w.logic.NextTurn();
    EXPECT_EQ(w.colony.Turn(), turn);
}

TEST(TurnCycle, StartingANewGameDrawsTheYearAndSetsUpEverySubsystem) {
    CoreWorld w;
    w.Edit([](PlayerColony& c) {
        c.aiStartCount = 3;
        c.foodProtein = 33;
        c.foodCarbon = 77;
    });
    w.logic.StartGame(false);
    EXPECT_TRUE(w.Logged("Game started; From save: False"));
    EXPECT_EQ(w.journal, (Journal{"PrepareGrid(false)", "BuildStartingRooms(false)", "SyncAnts", "PlayRegularSound", "InitializeAI(3)"}));
    EXPECT_EQ(w.shell->tutorials, (std::vector<std::string>{"start"}));
    // The event data starts from the stores in the record, so the first turn has figures to
    // compare with.
    EXPECT_EQ(w.logic.EventData->protThisTurn, 33);
    EXPECT_EQ(w.logic.EventData->carbonThisTurn, 77);
    // The year is drawn at random, so just the longest possible length is checked.
    EXPECT_LE(w.colony.Seasons().size(), 18u);
    EXPECT_FALSE(w.screen.mainMenuShown);
    EXPECT_TRUE(w.screen.gameCanvasShown);
    EXPECT_FALSE(w.screen.gearsShown);
}

TEST(TurnCycle, StartingFromASaveRestoresTheRivalsAndTheGears) {
    CoreWorld w;
    // The folder is declared before the data object that uses it and is therefore removed after
    // it.
    testsupport::TempFolder folder;
    rt::DataFolder data = rt::DataFolder::Open(folder.path().string(), {});
    w.scene.SetService(&data);
    w.Edit([](PlayerColony& c) {
        // Turn 10 lies in winter, which is why loading brings back snow and winter music. The
        // chosen plan NM_remove is what the gears are shown for.
        c.turn = 10;
        c.NM_remove = true;
    });
    // This is a copy, so it still holds the old calendar if loading were to draw a new year as a
    // new game does.
    const auto calendar = w.colony.Seasons();
    w.logic.Save();
    w.logic.StartGame(true);
    EXPECT_EQ(w.journal, (Journal{"PrepareGrid(true)", "BuildStartingRooms(true)", "SyncAnts", "ToggleSnow(true)", "PlayWinterSound",
                                  "InitializeAI(-1)"}));
    EXPECT_EQ(w.colony.Seasons(), calendar);
    EXPECT_TRUE(w.screen.gearsShown);
    EXPECT_TRUE(w.screen.snowShown);
}

TEST(TurnCycle, ANewGameWithoutRivalsPlacesNone) {
    CoreWorld w;
    w.logic.StartGame(false);
    // With no rivals in the record the call is left out altogether, not made with a count of 0.
    EXPECT_EQ(std::find(w.journal.begin(), w.journal.end(), "InitializeAI(0)"), w.journal.end());
}

TEST(TurnCycle, WithoutTheOtherSubsystemsTheColonyStillLivesItsTurns) {
    CoreWorld w(5, true);
    w.logic.StartGame(false);
    // Thirty turns are more than the longest year of 18. A year must therefore have passed unless
    // the colony died, so the last expectation also demands that it survives its first winter.
    for (int i = 0; i < 30 && !w.logic.IsGameOver(); ++i) w.logic.NextTurn();
    EXPECT_GE(w.colony.Score(), 25);
    EXPECT_GE(w.colony.YearCounter(), 1);
}

} // namespace
} // namespace myrmica::testing
